#pragma once

#include "Policies/JsonPrintPolicy.h"

// Line breaks, one tab per level of nesting and a space after each ':'.
template <class CharType>
struct TPrettyJsonPrintPolicy : public TJsonPrintPolicy<CharType>
{
	// The platform's line end, so the text differs between Windows and Linux as the engine's does.
	static inline void WriteLineTerminator(FArchive* Stream) { TJsonPrintPolicy<CharType>::WriteString(Stream, LINE_TERMINATOR); }

	static inline void WriteTabs(FArchive* Stream, int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			TJsonPrintPolicy<CharType>::WriteChar(Stream, CharType('\t'));
		}
	}

	static inline void WriteSpace(FArchive* Stream) { TJsonPrintPolicy<CharType>::WriteChar(Stream, CharType(' ')); }
};
