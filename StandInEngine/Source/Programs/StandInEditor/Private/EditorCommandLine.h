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

	struct FEditorCommandLine
	{
		std::string ProjectFile;
		// Actions run in the order given; the options below take effect before the first one.
		std::vector<FEditorAction> Actions;
		std::vector<std::pair<std::string, std::string>> Settings;
		// Category and verbosity name, both checked for spelling at parse time.
		std::vector<std::pair<std::string, std::string>> Verbosities;
		std::optional<std::string> Now;
		bool bHelp = false;
	};

	// False with one line in OutError for a usage error.
	bool ParseEditorCommandLine(const std::vector<std::string>& Args, FEditorCommandLine& Out, std::string& OutError);
	const char* EditorUsage();

	// The action that runs when none is given.
	inline constexpr const char* DefaultMenuPath = "Window/Kestrane QORIN/Run Full Optimization Report";
} // namespace StandInEditor
