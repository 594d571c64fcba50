#pragma once

#include "HAL/Platform.h"
#include "Misc/Char.h"

#include <cstdlib>
#include <string>

// C-string functions over any character type. Numbers are read as the C library reads them, from the
// ASCII digits; a character outside ASCII ends a number.
template <typename T>
struct TCString
{
	typedef T CharType;

	static int32 Strlen(const CharType* String)
	{
		int32 Length = 0;
		while (String[Length])
		{
			++Length;
		}
		return Length;
	}

	static int32 Stricmp(const CharType* String1, const CharType* String2)
	{
		for (;; ++String1, ++String2)
		{
			const CharType A = TChar<CharType>::ToLower(*String1);
			const CharType B = TChar<CharType>::ToLower(*String2);
			if (A != B || !A)
			{
				return int32(A) - int32(B);
			}
		}
	}

	static int32 Strnicmp(const CharType* String1, const CharType* String2, SIZE_T Count)
	{
		for (; Count > 0; --Count, ++String1, ++String2)
		{
			const CharType A = TChar<CharType>::ToLower(*String1);
			const CharType B = TChar<CharType>::ToLower(*String2);
			if (A != B || !A)
			{
				return int32(A) - int32(B);
			}
		}
		return 0;
	}

	// The first place Find starts in String, ignoring case; with bSkipQuotedChars, text between
	// double quotes is never matched.
	static const CharType* Strifind(const CharType* String, const CharType* Find, bool bSkipQuotedChars = false)
	{
		if (!String || !Find)
		{
			return nullptr;
		}
		const int32 FindLength = Strlen(Find);
		bool bInQuotes = false;
		for (const CharType* Cursor = String; *Cursor; ++Cursor)
		{
			if (bSkipQuotedChars && *Cursor == '"')
			{
				bInQuotes = !bInQuotes;
				continue;
			}
			if (!bInQuotes && Strnicmp(Cursor, Find, (SIZE_T)FindLength) == 0)
			{
				return Cursor;
			}
		}
		return nullptr;
	}

	static int64 Atoi64(const CharType* String) { return (int64)std::strtoll(Narrow(String).c_str(), nullptr, 10); }
	static double Atod(const CharType* String) { return std::strtod(Narrow(String).c_str(), nullptr); }

	// An optional sign, then digits with at most one '.'; nothing else, not even whitespace or an
	// exponent. The empty string counts as numeric, as it does in the engine.
	static bool IsNumeric(const CharType* Str)
	{
		if (*Str == '-' || *Str == '+')
		{
			++Str;
		}
		bool bHasDot = false;
		for (; *Str; ++Str)
		{
			if (*Str == '.')
			{
				if (bHasDot)
				{
					return false;
				}
				bHasDot = true;
			}
			else if (!TChar<CharType>::IsDigit(*Str))
			{
				return false;
			}
		}
		return true;
	}

private:
	// The text up to its first character outside ASCII, which no number can contain.
	static std::string Narrow(const CharType* String)
	{
		std::string Text;
		for (; *String && (uint32)*String < 0x80; ++String)
		{
			Text.push_back((char)*String);
		}
		return Text;
	}
};

typedef TCString<TCHAR> FCString;
typedef TCString<ANSICHAR> FCStringAnsi;
