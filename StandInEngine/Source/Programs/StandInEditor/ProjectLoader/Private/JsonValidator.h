#pragma once

#include "JsonLexer.h"

#include <cstddef>
#include <string_view>

namespace StandInAssetsJson::Json
{
	// Deeper nesting is refused so that no later walk over the text has to be careful about it.
	inline constexpr size_t MaxNestingDepth = 64;

	// What a successful check learnt about the text's shape, so a reader can size its storage up front.
	struct FJsonShape
	{
		size_t ObjectCountByDepth[MaxNestingDepth] = {}; // [0] is the top-level value
	};

	// Checks that Text is exactly one JSON value (RFC 8259), that no object repeats a key and that
	// containers nest at most MaxNestingDepth deep. On failure OutError names the first fault.
	bool ValidateJson(std::string_view Text, FSyntaxError& OutError, FJsonShape& OutShape);
} // namespace StandInAssetsJson::Json
