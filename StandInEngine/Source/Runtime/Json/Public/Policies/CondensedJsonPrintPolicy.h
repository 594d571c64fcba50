#pragma once

#include "Policies/JsonPrintPolicy.h"

// No whitespace at all.
template <class CharType>
struct TCondensedJsonPrintPolicy : public TJsonPrintPolicy<CharType>
{
	static inline void WriteLineTerminator(FArchive* /*Stream*/) {}
	static inline void WriteTabs(FArchive* /*Stream*/, int32 /*Count*/) {}
	static inline void WriteSpace(FArchive* /*Stream*/) {}
};
