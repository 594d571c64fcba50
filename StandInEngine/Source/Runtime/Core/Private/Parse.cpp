#include "Misc/Parse.h"

#include "Internationalization/Text.h"
#include "Misc/CString.h"
#include "Templates/UnrealTemplate.h"
#include "UObject/NameTypes.h"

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
			Result = FString((int32)(Cursor - Start - 1), Start + 1);
			OutEnd = *Cursor == '"' ? Cursor + 1 : Cursor;
			return Result;
		}
		while (FChar::IsWhitespace(*Start))
		{
			++Start;
		}
		const TCHAR* Cursor = Start;
		while (*Cursor && *Cursor != ' ' && *Cursor != '\t' && *Cursor != '\r' && *Cursor != '\n' && !(bShouldStopOnSeparator && (*Cursor == ',' || *Cursor == ')')))
		{
			++Cursor;
		}
		OutEnd = Cursor;
		return FString((int32)(Cursor - Start), Start);
	}

	template <typename NumberType, typename ConvertType>
	bool ReadNumber(const TCHAR* Stream, const TCHAR* Match, NumberType& Value, const TCHAR** OptStreamGotTo, ConvertType Convert)
	{
		const TCHAR* Start = FindValueStart(Stream, Match);
		if (!Start)
		{
			return false;
		}
		Value = (NumberType)Convert(Start);
		if (OptStreamGotTo)
		{
			const TCHAR* End = nullptr;
			ReadValue(Start, true, End);
			*OptStreamGotTo = End;
		}
		return true;
	}

	// The 8- and 16-bit overloads refuse a zero that was not written as one.
	template <typename NumberType>
	bool ReadSmallNumber(const TCHAR* Stream, const TCHAR* Match, NumberType& Value, const TCHAR** OptStreamGotTo)
	{
		const TCHAR* Start = FindValueStart(Stream, Match);
		if (!Start)
		{
			return false;
		}
		const NumberType Parsed = (NumberType)FCString::Atoi(Start);
		if (Parsed == 0 && !FChar::IsDigit(*Start))
		{
			return false;
		}
		Value = Parsed;
		if (OptStreamGotTo)
		{
			const TCHAR* End = nullptr;
			ReadValue(Start, true, End);
			*OptStreamGotTo = End;
		}
		return true;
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

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, TCHAR* Value, int32 MaxLen, bool bShouldStopOnSeparator, const TCHAR** OptStreamGotTo)
{
	FString Text;
	if (MaxLen <= 0 || !FParse::Value(Stream, Match, Text, bShouldStopOnSeparator, OptStreamGotTo))
	{
		return false;
	}
	const int32 Count = Text.Len() < MaxLen - 1 ? Text.Len() : MaxLen - 1;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Value[Index] = Text[Index];
	}
	Value[Count] = 0;
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FText& Value, const TCHAR* /*Namespace*/)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	Value = FText::FromString(MoveTemp(Text));
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FName& Name, const TCHAR** OptStreamGotTo)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text, true, OptStreamGotTo))
	{
		return false;
	}
	Name = FName(*Text);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value, const TCHAR** OptStreamGotTo)
{
	return ReadNumber(Stream, Match, Value, OptStreamGotTo, [](const TCHAR* Start) { return FCString::Strtoi(Start, nullptr, 10); });
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint8& Value, const TCHAR** OptStreamGotTo)
{
	return ReadSmallNumber(Stream, Match, Value, OptStreamGotTo);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int8& Value, const TCHAR** OptStreamGotTo)
{
	return ReadSmallNumber(Stream, Match, Value, OptStreamGotTo);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint16& Value, const TCHAR** OptStreamGotTo)
{
	return ReadSmallNumber(Stream, Match, Value, OptStreamGotTo);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int16& Value, const TCHAR** OptStreamGotTo)
{
	return ReadSmallNumber(Stream, Match, Value, OptStreamGotTo);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& Value, const TCHAR** OptStreamGotTo)
{
	return ReadNumber(Stream, Match, Value, OptStreamGotTo, [](const TCHAR* Start) { return FCString::Atof(Start); });
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, double& Value, const TCHAR** OptStreamGotTo)
{
	return ReadNumber(Stream, Match, Value, OptStreamGotTo, [](const TCHAR* Start) { return FCString::Atod(Start); });
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& Value, const TCHAR** OptStreamGotTo)
{
	return ReadNumber(Stream, Match, Value, OptStreamGotTo, [](const TCHAR* Start) { return FCString::Atoi(Start); });
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint64& Value, const TCHAR** OptStreamGotTo)
{
	return ReadNumber(Stream, Match, Value, OptStreamGotTo, [](const TCHAR* Start) { return FCString::Strtoui64(Start, nullptr, 10); });
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int64& Value, const TCHAR** OptStreamGotTo)
{
	// Read from the value's text, so a quoted number counts; the digits are read one by one and
	// anything after them is ignored.
	FString Text;
	if (!FParse::Value(Stream, Match, Text, true, OptStreamGotTo))
	{
		return false;
	}
	const TCHAR* Cursor = *Text;
	const bool bNegative = *Cursor == '-';
	Cursor += bNegative ? 1 : 0;
	int64 Result = 0;
	for (; FChar::IsDigit(*Cursor); ++Cursor)
	{
		Result = Result * 10 + (*Cursor - '0');
	}
	Value = bNegative ? -Result : Result;
	return true;
}

bool FParse::Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff, const TCHAR** OptStreamGotTo)
{
	TCHAR Text[16];
	if (!FParse::Value(Stream, Match, Text, 16, true, OptStreamGotTo))
	{
		return false;
	}
	OnOff = FCString::ToBool(Text);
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
		const bool bMarkStartsWord = bAfterSwitchMark && (Found - 1 == Stream || FChar::IsWhitespace(Found[-2]));
		const TCHAR End = Found[ParamLength];
		if (bMarkStartsWord && (End == 0 || FChar::IsWhitespace(End)))
		{
			return true;
		}
	}
	return false;
}

bool FParse::Command(const TCHAR** Stream, const TCHAR* Match, bool /*bParseMightTriggerExecution*/)
{
	const TCHAR* Cursor = *Stream;
	while (FChar::IsWhitespace(*Cursor))
	{
		++Cursor;
	}
	const int32 MatchLength = FCString::Strlen(Match);
	if (FCString::Strnicmp(Cursor, Match, (SIZE_T)MatchLength) != 0 || FChar::IsAlnum(Cursor[MatchLength]))
	{
		return false;
	}
	Cursor += MatchLength;
	while (FChar::IsWhitespace(*Cursor))
	{
		++Cursor;
	}
	*Stream = Cursor;
	return true;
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
