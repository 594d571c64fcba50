#pragma once

#include "Containers/UnrealString.h"

#include <string>
#include <string_view>

namespace StringConv
{
	// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD so the output is always valid UTF-8.
	CORE_API std::string Utf16ToUtf8(StandIn::FTCharStringView Text);
	CORE_API void AppendUtf16AsUtf8(StandIn::FTCharStringView Text, std::string& Out);
	// UTF-8 to UTF-16; each byte of an invalid sequence becomes Bogus (U+FFFD unless given).
	CORE_API StandIn::FTCharString Utf8ToUtf16(std::string_view Text, TCHAR Bogus = TEXT('\uFFFD'));
} // namespace StringConv

class FTCHARToUTF8
{
public:
	explicit FTCHARToUTF8(const TCHAR* Source)
	    : Converted(StringConv::Utf16ToUtf8(Source ? StandIn::FTCharStringView(Source) : StandIn::FTCharStringView()))
	{
	}
	const ANSICHAR* Get() const { return Converted.c_str(); }
	int32 Length() const { return (int32)Converted.size(); }

private:
	std::string Converted;
};

class FUTF8ToTCHAR
{
public:
	explicit FUTF8ToTCHAR(const ANSICHAR* Source)
	    : Converted(StringConv::Utf8ToUtf16(Source ? std::string_view(Source) : std::string_view()))
	{
	}
	const TCHAR* Get() const { return Converted.c_str(); }

private:
	StandIn::FTCharString Converted;
};

#define TCHAR_TO_UTF8(Str) (FTCHARToUTF8((const TCHAR*)(Str)).Get())
#define UTF8_TO_TCHAR(Str) (FUTF8ToTCHAR((const ANSICHAR*)(Str)).Get())
