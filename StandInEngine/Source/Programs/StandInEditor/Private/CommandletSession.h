#pragma once

#include "CommandletCommandLine.h"

#include <cstdint>

namespace StandInEditor
{
	// The environment variable that names more modules for a commandlet run to load after the
	// plugin's, separated by commas: how tests bring commandlets of their own.
	inline constexpr const char* ExtraModulesVariable = "STANDIN_EDITOR_EXTRA_MODULES";

	// One commandlet run, as the engine's launch code does it: commandlet mode on from the start,
	// no Slate application, the project's and plugins' modules loaded, the class found by name, the
	// editor engine and its subsystems started when the commandlet asks for the editor, Main run.
	// Returns the process's exit status: Main's result, 1 for an unknown commandlet, 2 for a usage error.
	int32_t RunCommandlet(const FCommandletCommandLine& CommandLine);
} // namespace StandInEditor
