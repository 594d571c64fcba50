#pragma once

#include "LaunchCommandLine.h"

#include <string>
#include <vector>

namespace StandInEditor
{
	// The engine's own switches the editor takes in every mode and passes on in the engine's
	// command line: -nullrhi, -unattended, -AllowCommandletRendering and the like (any case).
	bool IsEngineSwitch(const std::string& Arg);

	// The arguments are joined as the engine's launcher joins them: with spaces, and an argument
	// holding a space quoted, after its first '=' when it starts with '-' and has one, else
	// wholly; quotes already in an argument are kept as they are.

	// FCommandLine::Get() as the engine leaves it: for a commandlet the launcher's line, each
	// argument after a space, the project among them; otherwise the joined arguments without the
	// project, as the launch loop sets it again once it has taken the project out.
	std::string EngineCommandLine(const FLaunchCommandLine& CommandLine);

	// What UCommandlet::Main gets: the joined arguments without the project.
	std::string CommandletParams(const FLaunchCommandLine& CommandLine);
} // namespace StandInEditor
