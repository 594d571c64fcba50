#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace StandInEditor
{
	// "--name value" or "--name=value"; false when the value is missing.
	bool TakeValue(const std::vector<std::string>& Args, size_t& Index, const std::string& Name, std::string& OutValue);

	bool IsOption(const std::string& Arg, const std::string& Name);

	// Engine switches and console commands match ignoring ASCII case.
	bool SameWord(std::string_view A, std::string_view B);

	// What becomes of an argument offered to the options that both of the editor's modes take.
	enum class ESharedOption
	{
		NotShared,
		Taken,
		Malformed,
	};

	// --now TIME and --log-verbosity [CATEGORY=]VERBOSITY, whose verbosity name is checked here;
	// Malformed comes with one line in OutError.
	ESharedOption TakeSharedOption(const std::vector<std::string>& Args, size_t& Index, std::optional<std::string>& Now,
	                               std::vector<std::pair<std::string, std::string>>& Verbosities, std::string& OutError);
} // namespace StandInEditor
