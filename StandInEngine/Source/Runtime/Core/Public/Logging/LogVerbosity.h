#pragma once

#include "HAL/Platform.h"

namespace ELogVerbosity
{
	enum Type : uint8
	{
		NoLogging = 0,
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
		VeryVerbose,
		All = VeryVerbose,
		NumVerbosity,
		VerbosityMask = 0xf,
		SetColor = 0x40,
		BreakOnLog = 0x80,
	};
} // namespace ELogVerbosity

CORE_API const TCHAR* ToString(ELogVerbosity::Type Verbosity);
// Parses a verbosity name ("Warning", "VeryVerbose", ...), ignoring case; false for anything else.
CORE_API bool ParseLogVerbosityFromString(const TCHAR* Name, ELogVerbosity::Type& OutVerbosity);
