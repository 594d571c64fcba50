#pragma once

#include "CoreTypes.h"

// The process's command line, as the launcher built it from its arguments.
struct FCommandLine
{
	// The line as last set. The engine logs Fatal when it is read before the launcher set it; the
	// stand-in's line starts empty, as a launch with no arguments would leave it.
	static CORE_API const TCHAR* Get();
	// Replaces the line; one longer than the engine's buffer (16 383 characters) is cut there.
	static CORE_API bool Set(const TCHAR* NewCommandLine);
};
