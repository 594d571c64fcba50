#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

// Reads options out of a command line or console command: "Name=Value" pairs, "-Switch" switches
// and whitespace-separated tokens. Names compare without regard to case.
struct CORE_API FParse
{
	// Finds Match (put the '=' in it, as in TEXT("MinSizeMB=")) outside quoted text and not right
	// after a letter or digit, and reads the value after it. A quoted value runs to the next quote
	// and loses its quotes; otherwise the value ends at whitespace, and with bShouldStopOnSeparator
	// also at ',' or ')'. True whenever Match is found, even for an empty value.
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator = true, const TCHAR** OptStreamGotTo = nullptr);

	// True when the stream holds the whole switch -Param (or /Param), not -Param=1 or -ParamMore.
	static bool Param(const TCHAR* Stream, const TCHAR* Param);

	// The next whitespace-separated token; a token that starts with a quote runs to the closing
	// quote and loses it, a quoted part inside a token is kept with its quotes and its spaces.
	// False when no token is left.
	static bool Token(const TCHAR*& Str, TCHAR* Result, int32 MaxLen, bool bUseEscape);
	static bool Token(const TCHAR*& Str, FString& Arg, bool bUseEscape);
	static FString Token(const TCHAR*& Str, bool bUseEscape);
};
