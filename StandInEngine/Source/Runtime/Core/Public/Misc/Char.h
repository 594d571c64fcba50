/*
 * ASCII-only character tests and case mapping. Each one compares against character literals, so it
 * behaves the same for any character type. Values outside ASCII never count as letters, digits or
 * whitespace.
 */
#pragma once

#include "HAL/Platform.h"

// Character classes as the parsing code needs them: the ASCII ones, whatever the character type.
template <typename T>
struct TChar
{
	typedef T CharType;

	static constexpr bool IsWhitespace(CharType Char) { return Char == ' ' || Char == '\t' || Char == '\r' || Char == '\n' || Char == '\v' || Char == '\f'; }
	static constexpr bool IsDigit(CharType Char) { return Char >= '0' && Char <= '9'; }
	static constexpr bool IsUpper(CharType Char) { return Char >= 'A' && Char <= 'Z'; }
	static constexpr bool IsLower(CharType Char) { return Char >= 'a' && Char <= 'z'; }
	static constexpr bool IsAlpha(CharType Char) { return IsUpper(Char) || IsLower(Char); }
	static constexpr bool IsAlnum(CharType Char) { return IsAlpha(Char) || IsDigit(Char); }
	// Shifts by the fixed gap between the two ASCII cases: 'C' (67) plus 32 gives 'c' (99). Any
	// other character comes back unchanged.
	static constexpr CharType ToLower(CharType Char) { return IsUpper(Char) ? CharType(Char + ('a' - 'A')) : Char; }
	static constexpr CharType ToUpper(CharType Char) { return IsLower(Char) ? CharType(Char - ('a' - 'A')) : Char; }
};

typedef TChar<TCHAR> FChar;
typedef TChar<ANSICHAR> FCharAnsi;
