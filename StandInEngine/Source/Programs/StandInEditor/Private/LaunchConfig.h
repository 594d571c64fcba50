#pragma once

#include <string>
#include <vector>

namespace StandInEditor
{
	// What the program knows of the product it opens projects for, from StandInEditor.ini beside
	// its binary: the program itself names no plugin, category or folder.
	struct FLaunchConfig
	{
		// Searched for plugins after <ProjectDir>/Plugins/, in order.
		std::vector<std::string> PluginsDirs;
		// The Level Editor menu path picked when no action is given.
		std::string DefaultMenuAction;
		// A warning or worse in it makes the exit status 1; --log-verbosity's default category.
		std::string ExitStatusLogCategory;
	};

	// Reads the file beside the running binary. False with one line in OutError.
	bool LoadLaunchConfig(FLaunchConfig& Out, std::string& OutError);
} // namespace StandInEditor
