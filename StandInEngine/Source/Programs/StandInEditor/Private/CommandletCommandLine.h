#pragma once

#include "LaunchCommandLine.h"

#include <string>
#include <vector>

namespace StandInEditor
{
	// True when an argument is a -run=NAME switch (any case), as the engine's launch code decides.
	bool IsCommandletCommandLine(const std::vector<std::string>& Args);

	// StandInEditor PROJECT.uproject -run=NAME [ARGS]: the editor runs a commandlet instead of its
	// user interface. False with one line in OutError for a usage error.
	bool ParseCommandletCommandLine(const std::vector<std::string>& Args, FLaunchCommandLine& Out, std::string& OutError);
} // namespace StandInEditor
