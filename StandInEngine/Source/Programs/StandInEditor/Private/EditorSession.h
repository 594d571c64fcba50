#pragma once

#include "EditorCommandLine.h"

#include <string>

namespace StandInEditor
{
	enum EExitCode
	{
		ExitOk = 0,
		ExitWarnings = 1,
		ExitTestsFailed = 1,
		ExitUsage = 2,
	};

	// One run of the editor on a project: open it, load the plugin, start the editor, check every
	// option and action, run the actions, shut down in the engine's order.
	int32_t RunEditor(const FEditorCommandLine& CommandLine);
} // namespace StandInEditor
