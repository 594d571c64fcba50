#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

class FName;
class FText;

// Reads options out of a command line or console command: "Name=Value" pairs, "-Switch" switches
// and whitespace-separated tokens. Names compare without regard to case.
struct CORE_API FParse
{
	// Finds Match (put the '=' in it, as in TEXT("MinSizeMB=")) outside quoted text and not right
	// after a letter or digit, and reads the value after it. A quoted value runs to the next quote
	// and loses its quotes; otherwise the value ends at whitespace, and with bShouldStopOnSeparator
	// also at ',' or ')'. True whenever Match is found, even for an empty value.
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator = true, const TCHAR** OptStreamGotTo = nullptr);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, TCHAR* Value, int32 MaxLen, bool bShouldStopOnSeparator = true, const TCHAR** OptStreamGotTo = nullptr);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FText& Value, const TCHAR* Namespace = nullptr);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FName& Name, const TCHAR** OptStreamGotTo = nullptr);
	// The number overloads read the text right after Match: int32 returns true even when it is no
	// number (the value is then 0); the 8- and 16-bit ones return false for a 0 that was not written
	// as a digit.
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value, const TCHAR** OptStreamGotTo = nullptr);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint8& Value, const TCHAR** OptStreamGotTo = nullptr);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int8& Value, const TCHAR** OptStreamGotTo = nullptr);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint16& Value, const TCHAR** OptStreamGotTo = nullptr);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int16& Value, const TCHAR** OptStreamGotTo = nullptr);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value, const TCHAR** OptStreamGotTo = nullptr);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, double& Value, const TCHAR** OptStreamGotTo = nullptr);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& Value, const TCHAR** OptStreamGotTo = nullptr);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint64& Value, const TCHAR** OptStreamGotTo = nullptr);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int64& Value, const TCHAR** OptStreamGotTo = nullptr);

	// Reads the value of Match as a boolean (True/Yes/On, False/No/Off or a number); OnOff is left
	// as it is when Match is not found.
	static bool Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff, const TCHAR** OptStreamGotTo = nullptr);

	// True when the stream holds the whole switch -Param (or /Param), not -Param=1 or -ParamMore.
	static bool Param(const TCHAR* Stream, const TCHAR* Param);

	// True when the stream starts (after whitespace) with the word Match, which is then skipped.
	static bool Command(const TCHAR** Stream, const TCHAR* Match, bool bParseMightTriggerExecution = true);

	// The next whitespace-separated token; a token that starts with a quote runs to the closing
	// quote and loses it, a quoted part inside a token is kept with its quotes and its spaces.
	// False when no token is left.
	static bool Token(const TCHAR*& Str, TCHAR* Result, int32 MaxLen, bool bUseEscape);
	static bool Token(const TCHAR*& Str, FString& Arg, bool bUseEscape);
	static FString Token(const TCHAR*& Str, bool bUseEscape);
};
