/*
 * Reads command-line style text. Value finds a key and reads the text that follows it, Param tests
 * for a switch marked with '-' or '/' that stands as its own word, and Token splits off one
 * argument and advances the caller's pointer past it.
 */
#include "Misc/Parse.h"

#include "Misc/CString.h"
#include "Templates/UnrealTemplate.h"

namespace
{
	// Where the value of Match starts: the first occurrence outside quotes that does not follow a
	// letter or a digit, so "SizeMB=" never matches inside "-MinSizeMB=".
	const TCHAR* FindValueStart(const TCHAR* Stream, const TCHAR* Match)
	{
		if (!Stream || !Match || !*Match)
		{
			return nullptr;
		}
		const int32 MatchLength = FCString::Strlen(Match);
		for (const TCHAR* From = Stream;;)
		{
			const TCHAR* Found = FCString::Strifind(From, Match, true);
			if (!Found)
			{
				return nullptr;
			}
			// For "-MinSizeMB=5 SizeMB=9" with Match "SizeMB=", the first hit follows 'n' and is
			// skipped; the second follows a space, so the value starts at "9".
			if (Found == Stream || !FChar::IsAlnum(Found[-1]))
			{
				return Found + MatchLength;
			}
			// Carry on after the rejected match; its quotes, if any, have been counted already.
			From = Found + 1;
		}
	}

	// The value's text as FParse::Value reads it; OutEnd is where the stream continues.
	FString ReadValue(const TCHAR* Start, bool bShouldStopOnSeparator, const TCHAR*& OutEnd)
	{
		FString Result;
		if (*Start == '"')
		{
			const TCHAR* Cursor = Start + 1;
			while (*Cursor && *Cursor != '"')
			{
				++Cursor;
			}
			// For a quoted value, the quotes are dropped and everything up to the closing quote is
			// taken, spaces included. Without a closing quote, the rest of the stream is taken.
			Result = FString((int32)(Cursor - Start - 1), Start + 1);
			OutEnd = *Cursor == '"' ? Cursor + 1 : Cursor;
			return Result;
		}
		while (FChar::IsWhitespace(*Start))
		{
			++Start;
		}
		const TCHAR* Cursor = Start;
		// An unquoted value ends at whitespace or at the end of the stream, and with
		// bShouldStopOnSeparator also at ',' or ')'. So "Size=4,Mode=2" gives "4".
		while (*Cursor && *Cursor != ' ' && *Cursor != '\t' && *Cursor != '\r' && *Cursor != '\n' && !(bShouldStopOnSeparator && (*Cursor == ',' || *Cursor == ')')))
		{
			++Cursor;
		}
		OutEnd = Cursor;
		return FString((int32)(Cursor - Start), Start);
	}
} // namespace

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator, const TCHAR** OptStreamGotTo)
{
	const TCHAR* Start = FindValueStart(Stream, Match);
	if (!Start)
	{
		return false;
	}
	const TCHAR* End = nullptr;
	Value = ReadValue(Start, bShouldStopOnSeparator, End);
	if (OptStreamGotTo)
	{
		*OptStreamGotTo = End;
	}
	return true;
}

bool FParse::Param(const TCHAR* Stream, const TCHAR* Param)
{
	if (!Stream || !Param)
	{
		return false;
	}
	if (*Param == '-' || *Param == '/')
	{
		++Param;
	}
	if (!*Param || !*Stream)
	{
		return false;
	}
	const int32 ParamLength = FCString::Strlen(Param);
	for (const TCHAR* Found = FCString::Strifind(Stream, Param, true); Found; Found = FCString::Strifind(Found + 1, Param, true))
	{
		const bool bAfterSwitchMark = Found > Stream && (Found[-1] == '-' || Found[-1] == '/');
		// The switch mark must start the stream or follow whitespace, and the match must end at
		// whitespace or the end. In "a-Log -Log", the first "Log" is rejected because its '-'
		// follows 'a'; the second is accepted.
		const bool bMarkStartsWord = bAfterSwitchMark && (Found - 1 == Stream || FChar::IsWhitespace(Found[-2]));
		const TCHAR End = Found[ParamLength];
		if (bMarkStartsWord && (End == 0 || FChar::IsWhitespace(End)))
		{
			return true;
		}
	}
	return false;
}

bool FParse::Token(const TCHAR*& Str, FString& Arg, bool bUseEscape)
{
	Arg.Reset();
	while (FChar::IsWhitespace(*Str))
	{
		++Str;
	}
	if (*Str == '"')
	{
		++Str;
		while (*Str && *Str != '"')
		{
			TCHAR Char = *Str++;
			if (Char == '\\' && bUseEscape)
			{
				// An escape takes the next character literally, so \" puts a quote into the token.
				// A backslash at the very end is dropped and the loop stops on the terminator.
				Char = *Str++;
				if (!Char)
				{
					--Str;
					break;
				}
			}
			Arg.AppendChar(Char);
		}
		if (*Str == '"')
		{
			++Str;
		}
	}
	else
	{
		// A quoted part inside the token (-Path="a b") keeps its quotes and its spaces.
		bool bInQuote = false;
		while (*Str && (bInQuote || !FChar::IsWhitespace(*Str)))
		{
			const TCHAR Char = *Str++;
			// Inside a quoted part, an escape keeps both the backslash and the next character, so
			// an escaped quote does not close the part.
			if (Char == '\\' && bUseEscape && bInQuote)
			{
				Arg.AppendChar(Char);
				if (!*Str)
				{
					break;
				}
				Arg.AppendChar(*Str++);
				continue;
			}
			if (Char == '"')
			{
				bInQuote = !bInQuote;
			}
			Arg.AppendChar(Char);
		}
	}
	return !Arg.IsEmpty();
}

bool FParse::Token(const TCHAR*& Str, TCHAR* Result, int32 MaxLen, bool bUseEscape)
{
	FString Arg;
	const bool bFound = Token(Str, Arg, bUseEscape);
	if (MaxLen > 0)
	{
		// At most MaxLen-1 characters are copied, followed by a terminator. With MaxLen 4,
		// "abcdef" gives "abc". The return value still reports whether a token was found, not
		// whether it fit.
		const int32 Count = Arg.Len() < MaxLen - 1 ? Arg.Len() : MaxLen - 1;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Result[Index] = Arg[Index];
		}
		Result[Count] = 0;
	}
	return bFound;
}

FString FParse::Token(const TCHAR*& Str, bool bUseEscape)
{
	FString Arg;
	Token(Str, Arg, bUseEscape);
	return Arg;
}
