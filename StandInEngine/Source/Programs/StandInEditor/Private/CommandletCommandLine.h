#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace StandInEditor
{
	// StandInEditor PROJECT.uproject -run=NAME [ARGS]: the editor runs a commandlet instead of its
	// user interface.
	struct FCommandletCommandLine
	{
		std::string ProjectFile;
		// The text after run=, trimmed, as written.
		std::string CommandletName;
		// Every argument but the project and the editor's own options, in order, -run=NAME included.
		std::vector<std::string> CommandletArgs;
		std::optional<std::string> Now;
		// Category and verbosity name, both checked for spelling at parse time.
		std::vector<std::pair<std::string, std::string>> Verbosities;
	};

	// True when an argument is a -run=NAME switch (any case), as the engine's launch code decides.
	bool IsCommandletCommandLine(const std::vector<std::string>& Args);

	// False with one line in OutError for a usage error.
	bool ParseCommandletCommandLine(const std::vector<std::string>& Args, FCommandletCommandLine& Out, std::string& OutError);

	// The arguments joined into one command line as the engine builds it from its arguments: an
	// argument with whitespace is quoted, after its '=' when it is a -Key=Value switch.
	std::string JoinCommandletArgs(const std::vector<std::string>& Args);
} // namespace StandInEditor
