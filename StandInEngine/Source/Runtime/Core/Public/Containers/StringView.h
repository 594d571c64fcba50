#pragma once

#include "HAL/Platform.h"

#include <string>
#include <string_view>
#include <type_traits>

class FString;

namespace StandIn
{
#ifdef STANDIN_WINDOWS_TCHAR
	// The standard library's wchar_t traits call the C library's wide functions, which take wchar_t
	// as 32 bits on Linux; a 16-bit TCHAR's text goes through the library's generic traits instead.
	struct FTCharTraits : __gnu_cxx::char_traits<TCHAR>
	{
	};
#else
	using FTCharTraits = std::char_traits<TCHAR>;
#endif
	template <typename CharType>
	using TCharTraits = std::conditional_t<std::is_same_v<CharType, TCHAR>, FTCharTraits, std::char_traits<CharType>>;
	// The standard library's form of TCHAR text: std::u16string and std::u16string_view on Linux.
	using FTCharString = std::basic_string<TCHAR, FTCharTraits>;
	using FTCharStringView = std::basic_string_view<TCHAR, FTCharTraits>;
} // namespace StandIn

// A view of UTF-16 text; converts implicitly from FString and from a null-terminated TCHAR string.
template <typename CharType>
class TStringView
{
	using FStdView = std::basic_string_view<CharType, StandIn::TCharTraits<CharType>>;

public:
	constexpr TStringView() = default;
	constexpr TStringView(const CharType* InData)
	    : View(InData ? FStdView(InData) : FStdView())
	{
	}
	constexpr TStringView(const CharType* InData, int32 InLen)
	    : View(InData, (size_t)InLen)
	{
	}
	constexpr TStringView(FStdView InView)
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
	FStdView GetStdView() const { return View; }
	const CharType* begin() const { return View.data(); }
	const CharType* end() const { return View.data() + View.size(); }

private:
	FStdView View;
};

typedef TStringView<TCHAR> FStringView;
typedef TStringView<WIDECHAR> FWideStringView;
typedef TStringView<ANSICHAR> FAnsiStringView;
typedef TStringView<UTF8CHAR> FUtf8StringView;
