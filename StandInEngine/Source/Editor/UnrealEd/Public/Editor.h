#pragma once

#include "CoreMinimal.h"
#include "Editor/EditorEngine.h"

// The editor engine while the editor runs; null before it starts and after it shuts down.
extern UNREALED_API UEditorEngine* GEditor;
