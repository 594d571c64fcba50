// Any sequence of UTF-16 code units converts to valid UTF-8, lone surrogates as U+FFFD, and
// converting back gives the input with exactly those replacements.
#include "Containers/StringConv.h"

#include <cstdlib>
#include <string>

namespace
{
	// Decodes each sequence by its lead byte and rejects a bad lead, a truncated tail, overlong
	// forms, values above U+10FFFF and encoded surrogates.
	bool IsValidUtf8(const std::string& Text)
	{
		size_t Index = 0;
		while (Index < Text.size())
		{
			const unsigned char Lead = (unsigned char)Text[Index];
			size_t Length = Lead < 0x80 ? 1 : (Lead & 0xE0) == 0xC0 ? 2 : (Lead & 0xF0) == 0xE0 ? 3 : (Lead & 0xF8) == 0xF0 ? 4 : 0;
			if (Length == 0 || Index + Length > Text.size() || (Length == 2 && Lead < 0xC2))
			{
				return false;
			}
			// 0x7F >> Length keeps the payload bits of a multi-byte lead; for Length 3 the mask is
			// 0x0F, the low four bits.
			uint32_t CodePoint = Length == 1 ? Lead : (Lead & (0x7F >> Length));
			for (size_t Offset = 1; Offset < Length; ++Offset)
			{
				const unsigned char Next = (unsigned char)Text[Index + Offset];
				if ((Next & 0xC0) != 0x80)
				{
					return false;
				}
				CodePoint = (CodePoint << 6) | (Next & 0x3F);
			}
			// The smallest value each length may encode, indexed by Length; for example, 0xE0 0x80
			// 0x80 decodes to 0, which is below 0x800 and is rejected as overlong.
			const uint32_t Min[] = {0, 0, 0x80, 0x800, 0x10000};
			if (CodePoint < Min[Length] || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
			{
				return false;
			}
			Index += Length;
		}
		return true;
	}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	std::u16string Units;
	for (size_t Index = 0; Index + 1 < Size; Index += 2)
	{
		Units.push_back((char16_t)(Data[Index] | (Data[Index + 1] << 8)));
	}

	const std::string Utf8 = StringConv::Utf16ToUtf8(Units);
	if (!IsValidUtf8(Utf8))
	{
		std::abort();
	}

	std::u16string Expected;
	for (size_t Index = 0; Index < Units.size(); ++Index)
	{
		const char16_t Unit = Units[Index];
		// Only a high surrogate directly followed by a low one survives as a pair, and every other
		// surrogate unit is expected back as U+FFFD.
		if (Unit >= 0xD800 && Unit <= 0xDBFF && Index + 1 < Units.size() && Units[Index + 1] >= 0xDC00 && Units[Index + 1] <= 0xDFFF)
		{
			Expected.push_back(Unit);
			Expected.push_back(Units[++Index]);
		}
		else
		{
			Expected.push_back((Unit >= 0xD800 && Unit <= 0xDFFF) ? u'\uFFFD' : Unit);
		}
	}
	if (StringConv::Utf8ToUtf16(Utf8) != Expected)
	{
		std::abort();
	}
	return 0;
}
