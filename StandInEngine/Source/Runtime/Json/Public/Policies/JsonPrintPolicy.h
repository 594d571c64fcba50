#pragma once

#include "CoreMinimal.h"
#include "Serialization/Archive.h"

#include <type_traits>

// How a JSON writer puts characters on its archive: the characters of CharType, one after the
// other. The pretty and condensed policies add or leave out the whitespace.
template <class CharType>
struct TJsonPrintPolicy
{
	static inline void WriteChar(FArchive* Stream, CharType Char) { Stream->Serialize(&Char, sizeof(CharType)); }

	// Each character converts as it is; with ANSICHAR output the writer has escaped everything above
	// 0x7E before it gets here.
	static inline void WriteString(FArchive* Stream, FStringView String)
	{
		if constexpr (std::is_same_v<CharType, TCHAR>)
		{
			// Wide output takes the characters as they are, so they go in one piece.
			Stream->Serialize(const_cast<TCHAR*>(String.GetStdView().data()), (int64)(String.GetStdView().size() * sizeof(TCHAR)));
		}
		else
		{
			for (const TCHAR Char : String.GetStdView())
			{
				WriteChar(Stream, (CharType)Char);
			}
		}
	}

	// Six significant digits, as %g writes them.
	static inline void WriteFloat(FArchive* Stream, float Value) { WriteString(Stream, FString::Printf(TEXT("%g"), Value)); }
	// Seventeen significant digits, so the value reads back exactly: 0.1 as 0.10000000000000001.
	static inline void WriteDouble(FArchive* Stream, double Value) { WriteString(Stream, FString::Printf(TEXT("%.17g"), Value)); }
};
