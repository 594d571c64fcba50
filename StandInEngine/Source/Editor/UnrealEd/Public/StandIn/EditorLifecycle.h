#pragma once

// Stand-in only: starting and stopping the editor engine, which the engine's launch code does.
#include "Editor.h"

namespace StandIn
{
	// Creates GEditor and its editor subsystems. Does nothing when the editor is already running.
	UNREALED_API UEditorEngine* StartEditor();
	// Destroys the editor subsystems and GEditor, which becomes null.
	UNREALED_API void StopEditor();
} // namespace StandIn
