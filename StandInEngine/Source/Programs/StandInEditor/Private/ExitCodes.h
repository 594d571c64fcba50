#pragma once

namespace StandInEditor
{
	enum EExitCode
	{
		ExitOk = 0,
		ExitWarnings = 1,
		ExitTestsFailed = 1,
		// What the engine's launch code returns when no class answers to the commandlet's name.
		ExitUnknownCommandlet = 1,
		ExitUsage = 2,
	};
} // namespace StandInEditor
