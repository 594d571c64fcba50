#pragma once

#include "HAL/Platform.h"

#include <string_view>

class FString;

// A view of UTF-16 text; converts implicitly from FString and from a null-terminated TCHAR string.
template <typename CharType>
class TStringView
{
public:
	constexpr TStringView() = default;
	constexpr TStringView(const CharType* InData)
	    : View(InData ? std::basic_string_view<CharType>(InData) : std::basic_string_view<CharType>())
	{
	}
	constexpr TStringView(const CharType* InData, int32 InLen)
	    : View(InData, (size_t)InLen)
	{
	}
	constexpr TStringView(std::basic_string_view<CharType> InView)
	    : View(InView)
	{
	}
	template <typename StringType>
	requires requires(const StringType& S) { S.GetStdView(); }
	TStringView(const StringType& Str)
	    : View(Str.GetStdView())
	{
	}

	const CharType* GetData() const { return View.data(); }
	int32 Len() const { return (int32)View.size(); }
	bool IsEmpty() const { return View.empty(); }
	std::basic_string_view<CharType> GetStdView() const { return View; }
	const CharType* begin() const { return View.data(); }
	const CharType* end() const { return View.data() + View.size(); }

private:
	std::basic_string_view<CharType> View;
};

typedef TStringView<TCHAR> FStringView;
typedef TStringView<WIDECHAR> FWideStringView;
typedef TStringView<ANSICHAR> FAnsiStringView;
typedef TStringView<UTF8CHAR> FUtf8StringView;
