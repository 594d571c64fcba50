#pragma once

#include "CoreMinimal.h"
#include "Subsystems/Subsystem.h"

// Base of the subsystems that live as long as the editor engine.
class EDITORSUBSYSTEM_API UEditorSubsystem : public UDynamicSubsystem
{
	STANDIN_DECLARE_CLASS(UEditorSubsystem, UDynamicSubsystem, EDITORSUBSYSTEM_API)
};
