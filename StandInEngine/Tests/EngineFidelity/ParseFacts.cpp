// Facts about the engine's option parsing: FParse and FCString.
#include "CoreMinimal.h"
#include "Misc/CString.h"
#include "Misc/Parse.h"

#include <type_traits>

namespace ParseFacts
{
	template <typename T>
	concept HasNumberValue = requires
	{
		static_cast<bool (*)(const TCHAR*, const TCHAR*, T&, const TCHAR**)>(&FParse::Value);
	};
	template <typename T>
	concept HasValueFor = requires(T& Out)
	{
		FParse::Value(TEXT("-A=1"), TEXT("A="), Out);
	};
} // namespace ParseFacts

static_assert(
    requires { static_cast<bool (*)(const TCHAR*, const TCHAR*, FString&, bool, const TCHAR**)>(&FParse::Value); },
    "FParse::Value(Stream, Match, FString&, bShouldStopOnSeparator, OptStreamGotTo) is static and returns bool");
static_assert(
    requires(FString & Out) { FParse::Value(TEXT("-A=1"), TEXT("A="), Out); }, "FParse::Value for FString defaults bShouldStopOnSeparator and OptStreamGotTo");
static_assert(
    requires { static_cast<bool (*)(const TCHAR*, const TCHAR*, TCHAR*, int32, bool, const TCHAR**)>(&FParse::Value); },
    "FParse::Value(Stream, Match, TCHAR* Value, int32 MaxLen, bShouldStopOnSeparator, OptStreamGotTo) is static and returns bool");
static_assert(
    requires { static_cast<bool (*)(const TCHAR*, const TCHAR*, FText&, const TCHAR*)>(&FParse::Value); },
    "FParse::Value(Stream, Match, FText&, Namespace) is static and returns bool");
static_assert(ParseFacts::HasNumberValue<FName>, "FParse::Value has an FName overload");
static_assert(ParseFacts::HasNumberValue<int32>, "FParse::Value has an int32 overload");
static_assert(ParseFacts::HasNumberValue<uint32>, "FParse::Value has a uint32 overload");
static_assert(ParseFacts::HasNumberValue<int64>, "FParse::Value has an int64 overload");
static_assert(ParseFacts::HasNumberValue<uint64>, "FParse::Value has a uint64 overload");
static_assert(ParseFacts::HasNumberValue<float>, "FParse::Value has a float overload");
static_assert(ParseFacts::HasNumberValue<double>, "FParse::Value has a double overload");
static_assert(ParseFacts::HasNumberValue<int8> && ParseFacts::HasNumberValue<uint8>, "FParse::Value has int8 and uint8 overloads");
static_assert(ParseFacts::HasNumberValue<int16> && ParseFacts::HasNumberValue<uint16>, "FParse::Value has int16 and uint16 overloads");
static_assert(!ParseFacts::HasValueFor<bool>, "FParse::Value has no bool overload (FParse::Bool reads booleans)");
static_assert(ParseFacts::HasValueFor<int32>, "FParse::Value for numbers defaults OptStreamGotTo");
static_assert(
    requires { static_cast<bool (*)(const TCHAR*, const TCHAR*, bool&, const TCHAR**)>(&FParse::Bool); },
    "FParse::Bool(Stream, Match, bool& OnOff, OptStreamGotTo) is static and returns bool");
static_assert(std::is_same_v<decltype(&FParse::Param), bool (*)(const TCHAR*, const TCHAR*)>, "FParse::Param(Stream, Param) is static and returns bool");
static_assert(
    requires { static_cast<bool (*)(const TCHAR**, const TCHAR*, bool)>(&FParse::Command); },
    "FParse::Command(const TCHAR** Stream, Match, bParseMightTriggerExecution) is static");
static_assert(
    requires { static_cast<bool (*)(const TCHAR*&, FString&, bool)>(&FParse::Token); },
    "FParse::Token(const TCHAR*& Str, FString& Arg, bool bUseEscape) is static and returns bool");
static_assert(
    requires { static_cast<FString (*)(const TCHAR*&, bool)>(&FParse::Token); }, "FParse::Token(const TCHAR*& Str, bool bUseEscape) returns the token as FString");
static_assert(
    requires { static_cast<bool (*)(const TCHAR*&, TCHAR*, int32, bool)>(&FParse::Token); }, "FParse::Token(Str, TCHAR* Result, int32 MaxLen, bool bUseEscape) is static");

static_assert(std::is_same_v<FCString, TCString<TCHAR>>, "FCString is TCString<TCHAR>");
static_assert(std::is_same_v<decltype(&FCString::Atoi), int32 (*)(const TCHAR*)>, "FCString::Atoi is static and returns int32");
static_assert(std::is_same_v<decltype(&FCString::Atoi64), int64 (*)(const TCHAR*)>, "FCString::Atoi64 is static and returns int64");
static_assert(std::is_same_v<decltype(&FCString::Atof), float (*)(const TCHAR*)>, "FCString::Atof is static and returns float");
static_assert(std::is_same_v<decltype(&FCString::Atod), double (*)(const TCHAR*)>, "FCString::Atod is static and returns double");
static_assert(std::is_same_v<decltype(&FCString::Strtoi), int32 (*)(const TCHAR*, TCHAR**, int32)>, "FCString::Strtoi(Start, End, Base) is static and returns int32");
static_assert(std::is_same_v<decltype(&FCString::IsNumeric), bool (*)(const TCHAR*)>, "FCString::IsNumeric is static and returns bool");
static_assert(std::is_same_v<decltype(&FCString::Stricmp), int32 (*)(const TCHAR*, const TCHAR*)>, "FCString::Stricmp is static and returns int32");
