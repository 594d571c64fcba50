#pragma once

#include <string>
#include <vector>

namespace StandInEditor
{
	// The engine's own switches the editor takes in every mode and passes on in the engine's
	// command line: -nullrhi, -unattended, -AllowCommandletRendering and the like (any case).
	bool IsEngineSwitch(const std::string& Arg);

	// The arguments joined as the engine's launcher joins them: with spaces, and an argument
	// holding a space quoted, after its first '=' when it starts with '-' and has one, else
	// wholly. Quotes already in an argument are kept as they are.
	std::string JoinEngineArgs(const std::vector<std::string>& Args);
} // namespace StandInEditor
