// Facts about the Core declarations the plugin's pipeline commandlet and its exports use beyond the
// commandlet, parsing, enum-name and JSON ones.
#include "CoreMinimal.h"
#include "Containers/Array.h"
#include "Misc/Optional.h"

#include <type_traits>

// Each compound requirement checks that the call compiles on a const reference and that the call's
// type is exactly the one named, so a mutating overload or a merely convertible result fails.
static_assert(
    requires(const TOptional<float>& Value) {
	    {
		    Value.IsSet()
		    } -> std::same_as<bool>;
    },
    "TOptional::IsSet() is const and returns bool");
static_assert(
    requires(const TOptional<double>& Value) {
	    {
		    // Because same_as compares with const double&, a by-value double result would fail
		    // this check.
		    Value.GetValue()
		    } -> std::same_as<const double&>;
    },
    "TOptional::GetValue() const returns a const reference");
static_assert(
    requires(const FString& Text, int32& Index) {
	    {
		    // Index is an int32 lvalue, so the out-parameter must bind to int32&.
		    Text.FindChar(TEXT('='), Index)
		    } -> std::same_as<bool>;
    },
    "FString::FindChar(TCHAR, int32&) is const and returns bool");
static_assert(
    requires(const FString& Text) {
	    {
		    Text.Left(1)
		    } -> std::same_as<FString>;
	    {
		    Text.Mid(1)
		    } -> std::same_as<FString>;
	    {
		    // The one- and two-argument calls together show that Mid's count has a default.
		    Text.Mid(1, 2)
		    } -> std::same_as<FString>;
    },
    "FString::Left(Count) and Mid(Start, Count = all) are const and return FString");
static_assert(
    requires(const FString& Text) {
	    {
		    Text.StartsWith(TEXT("Budget"))
		    } -> std::same_as<bool>;
	    {
		    Text.EndsWith(TEXT(".txt"))
		    } -> std::same_as<bool>;
	    {
		    // StartsWith and EndsWith are called with one argument, which shows their search case
		    // defaults; Equals is given the case explicitly.
		    Text.Equals(FString(), ESearchCase::IgnoreCase)
		    } -> std::same_as<bool>;
    },
    "FString::StartsWith, EndsWith (case ignored by default) and Equals(Other, SearchCase) are const and return bool");
static_assert(
    requires(TArray<FString> & Array) {
	    {
		    // The array is taken by non-const reference because Emplace_GetRef appends; the
		    // FString& result lets the caller fill the new element in place.
		    Array.Emplace_GetRef()
		    } -> std::same_as<FString&>;
    },
    "TArray::Emplace_GetRef returns a reference to the new element");
