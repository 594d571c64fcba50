#pragma once

#include "CoreMinimal.h"
#include "Serialization/Archive.h"

#include <type_traits>

// How a JSON writer puts characters on its archive: the characters of CharType, one after the
// other; the pretty policy adds the whitespace. Only TCHAR output is needed here.
template <class CharType>
struct TJsonPrintPolicy
{
	static_assert(std::is_same_v<CharType, TCHAR>, "the stand-in writes JSON as TCHAR text only");

	static inline void WriteChar(FArchive* Stream, CharType Char) { Stream->Serialize(&Char, sizeof(CharType)); }

	// The characters go in one piece, as they are.
	static inline void WriteString(FArchive* Stream, FStringView String)
	{
		Stream->Serialize(const_cast<TCHAR*>(String.GetStdView().data()), (int64)(String.GetStdView().size() * sizeof(TCHAR)));
	}

	// Six significant digits, as %g writes them.
	static inline void WriteFloat(FArchive* Stream, float Value) { WriteString(Stream, FString::Printf(TEXT("%g"), Value)); }
	// Seventeen significant digits, so the value reads back exactly: 0.1 as 0.10000000000000001.
	static inline void WriteDouble(FArchive* Stream, double Value) { WriteString(Stream, FString::Printf(TEXT("%.17g"), Value)); }
};
