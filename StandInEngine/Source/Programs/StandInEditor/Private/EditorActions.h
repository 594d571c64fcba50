#pragma once

#include "LaunchCommandLine.h"

namespace StandInEditor
{
	enum class EEditorActionsResult
	{
		// A setting or action was wrong (one line on standard error); nothing ran.
		UsageError,
		Ran,
		TestsPassed,
		TestsFailed,
	};

	// The editor's run in the started editor: every setting and action is checked first, then the
	// settings apply to the editor subsystem that has them and the actions run in order.
	EEditorActionsResult RunEditorActions(const FLaunchCommandLine& CommandLine);
} // namespace StandInEditor
