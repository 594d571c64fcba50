#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace StandInEditor
{
	struct FEditorAction
	{
		enum class EKind
		{
			Menu,
			Toolbar,
			Call,
			List,
			// An -ExecCmds value, checked when parsed.
			ExecCmds,
		};
		EKind Kind;
		std::string Argument;
	};

	// One launch of the editor, read from its arguments: the editor's actions, or a commandlet.
	struct FLaunchCommandLine
	{
		std::string ProjectFile;
		// -run=NAME: the editor runs the commandlet NAME (the text after run=, trimmed, as written).
		bool bCommandlet = false;
		std::string CommandletName;
		// The arguments the engine sees, in order, but the project: every argument but the stand-in
		// editor's own -- options. The project stood before EngineArgs[ProjectArgIndex].
		std::vector<std::string> EngineArgs;
		size_t ProjectArgIndex = 0;
		// Actions run in the order given; the options below take effect before the first one.
		std::vector<FEditorAction> Actions;
		std::vector<std::pair<std::string, std::string>> Settings;
		// Category ("" for the configured one) and verbosity name, spelling checked at parse time.
		std::vector<std::pair<std::string, std::string>> Verbosities;
		std::optional<std::string> Now;
		bool bRegistryGathering = false;
		bool bHelp = false;
	};

	// False with one line in OutError for a usage error; with no action, DefaultMenuAction's menu
	// entry is the action.
	bool ParseLaunchCommandLine(const std::vector<std::string>& Args, const std::string& DefaultMenuAction, FLaunchCommandLine& Out, std::string& OutError);
} // namespace StandInEditor
