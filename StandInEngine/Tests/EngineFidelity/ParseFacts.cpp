// Facts about the engine's option parsing: FParse and FCString.
#include "CoreMinimal.h"
#include "Misc/CString.h"
#include "Misc/Parse.h"

#include <type_traits>

namespace ParseFacts
{
	// True only if some FParse::Value overload writes into an lvalue of T; the asserts below use
	// it to show there is no bool form.
	template <typename T>
	concept HasValueFor = requires(T& Out)
	{
		FParse::Value(TEXT("-A=1"), TEXT("A="), Out);
	};
} // namespace ParseFacts

// Value has overloads for many output types, so the FString form is picked by casting to its exact
// pointer type, which also pins the two trailing parameters.
static_assert(
    requires { static_cast<bool (*)(const TCHAR*, const TCHAR*, FString&, bool, const TCHAR**)>(&FParse::Value); },
    "FParse::Value(Stream, Match, FString&, bShouldStopOnSeparator, OptStreamGotTo) is static and returns bool");
static_assert(
    requires(FString & Out) { FParse::Value(TEXT("-A=1"), TEXT("A="), Out); }, "FParse::Value for FString defaults bShouldStopOnSeparator and OptStreamGotTo");
static_assert(!ParseFacts::HasValueFor<bool>, "FParse::Value has no bool overload");
static_assert(std::is_same_v<decltype(&FParse::Param), bool (*)(const TCHAR*, const TCHAR*)>, "FParse::Param(Stream, Param) is static and returns bool");
// Token has several overloads, each picked by its own cast; this one takes the stream pointer by
// reference, so it can move the caller's position.
static_assert(
    requires { static_cast<bool (*)(const TCHAR*&, FString&, bool)>(&FParse::Token); },
    "FParse::Token(const TCHAR*& Str, FString& Arg, bool bUseEscape) is static and returns bool");
static_assert(
    requires { static_cast<FString (*)(const TCHAR*&, bool)>(&FParse::Token); }, "FParse::Token(const TCHAR*& Str, bool bUseEscape) returns the token as FString");
static_assert(
    requires { static_cast<bool (*)(const TCHAR*&, TCHAR*, int32, bool)>(&FParse::Token); }, "FParse::Token(Str, TCHAR* Result, int32 MaxLen, bool bUseEscape) is static");

// FCString is an alias, not a separate class, so the functions below are static members of
// TCString<TCHAR>.
static_assert(std::is_same_v<FCString, TCString<TCHAR>>, "FCString is TCString<TCHAR>");
static_assert(std::is_same_v<decltype(&FCString::Atoi64), int64 (*)(const TCHAR*)>, "FCString::Atoi64 is static and returns int64");
static_assert(std::is_same_v<decltype(&FCString::Atod), double (*)(const TCHAR*)>, "FCString::Atod is static and returns double");
static_assert(std::is_same_v<decltype(&FCString::IsNumeric), bool (*)(const TCHAR*)>, "FCString::IsNumeric is static and returns bool");
static_assert(std::is_same_v<decltype(&FCString::Stricmp), int32 (*)(const TCHAR*, const TCHAR*)>, "FCString::Stricmp is static and returns int32");
