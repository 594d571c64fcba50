#pragma once

#include <cstdint>
#include <string_view>

namespace StandInAssetsJson::Json
{
	// Reads the text of a JSON number exactly, never through floating point. Succeeds when the
	// value is a whole number from Min to Max, whatever the spelling: "2048", "2.048e3", "-0".
	bool ParseWholeNumber(std::string_view NumberText, int64_t Min, int64_t Max, int64_t& OutValue);
} // namespace StandInAssetsJson::Json
