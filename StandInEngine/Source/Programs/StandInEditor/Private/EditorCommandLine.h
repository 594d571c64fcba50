#pragma once

#include "LaunchCommandLine.h"

#include <string>
#include <vector>

namespace StandInEditor
{
	struct FLaunchConfig;

	// The editor's own grammar: a project, actions and options. False with one line in OutError.
	bool ParseEditorCommandLine(const std::vector<std::string>& Args, FLaunchCommandLine& Out, std::string& OutError);

	std::string EditorUsage(const FLaunchConfig& Config);
} // namespace StandInEditor
