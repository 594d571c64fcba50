/*
 * Converts between UTF-16 and UTF-8 by hand, one code point at a time. Encoding copies ASCII runs
 * directly and turns unpaired surrogates into U+FFFD. Decoding checks each sequence's lead byte,
 * continuation bytes, shortest form, range and surrogate gap, and puts the caller's Bogus unit in
 * place of any lead byte that fails. Code points above U+FFFF are written out as surrogate pairs.
 * Utf16ToUtf8 is the append form started on an empty string.
 */
#include "Containers/StringConv.h"

namespace StringConv
{
	void AppendUtf16AsUtf8(std::u16string_view Text, std::string& Out)
	{
		// Every UTF-16 unit yields at least one byte, so this is a lower bound on the final size.
		Out.reserve(Out.size() + Text.size());
		const size_t Count = Text.size();
		for (size_t Index = 0; Index < Count; ++Index)
		{
			if (Text[Index] < 0x80)
			{
				// Reports and paths are nearly all ASCII, so a whole run of it is copied at once.
				size_t RunEnd = Index + 1;
				while (RunEnd < Count && Text[RunEnd] < 0x80)
				{
					++RunEnd;
				}
				const size_t Start = Out.size();
				Out.resize(Start + (RunEnd - Index));
				char* Dest = Out.data() + Start;
				for (size_t At = Index; At < RunEnd; ++At)
				{
					*Dest++ = (char)Text[At];
				}
				// The loop's own increment then lands on the first non-ASCII unit.
				Index = RunEnd - 1;
				continue;
			}
			uint32 CodePoint = Text[Index];
			if (CodePoint >= 0xD800 && CodePoint <= 0xDBFF)
			{
				const bool bPaired = Index + 1 < Count && Text[Index + 1] >= 0xDC00 && Text[Index + 1] <= 0xDFFF;
				if (bPaired)
				{
					// For example, D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
					// 0x1F600, which is written below as F0 9F 98 80.
					CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (Text[Index + 1] - 0xDC00);
					++Index;
				}
				else
				{
					// A high surrogate with no low one after it becomes U+FFFD, and the next unit
					// is decoded on its own.
					CodePoint = 0xFFFD;
				}
			}
			else if (CodePoint >= 0xDC00 && CodePoint <= 0xDFFF)
			{
				CodePoint = 0xFFFD;
			}

			// Values under 0x80 never reach this point, so two bytes is the shortest form here;
			// for example, U+00E9 becomes C3 A9.
			if (CodePoint < 0x800)
			{
				Out.push_back((char)(0xC0 | (CodePoint >> 6)));
				Out.push_back((char)(0x80 | (CodePoint & 0x3F)));
			}
			else if (CodePoint < 0x10000)
			{
				Out.push_back((char)(0xE0 | (CodePoint >> 12)));
				Out.push_back((char)(0x80 | ((CodePoint >> 6) & 0x3F)));
				Out.push_back((char)(0x80 | (CodePoint & 0x3F)));
			}
			else
			{
				Out.push_back((char)(0xF0 | (CodePoint >> 18)));
				Out.push_back((char)(0x80 | ((CodePoint >> 12) & 0x3F)));
				Out.push_back((char)(0x80 | ((CodePoint >> 6) & 0x3F)));
				Out.push_back((char)(0x80 | (CodePoint & 0x3F)));
			}
		}
	}

	std::string Utf16ToUtf8(std::u16string_view Text)
	{
		std::string Out;
		AppendUtf16AsUtf8(Text, Out);
		return Out;
	}

	std::u16string Utf8ToUtf16(std::string_view Text, char16_t Bogus)
	{
		std::u16string Out;
		Out.reserve(Text.size());
		const size_t Count = Text.size();
		size_t Index = 0;
		while (Index < Count)
		{
			const uint8 Lead = (uint8)Text[Index];
			uint32 CodePoint = 0xFFFD;
			size_t Length = 1;
			uint32 Min = 0;
			if (Lead < 0x80)
			{
				CodePoint = Lead;
			}
			else if ((Lead & 0xE0) == 0xC0)
			{
				Length = 2;
				CodePoint = Lead & 0x1F;
				Min = 0x80;
			}
			else if ((Lead & 0xF0) == 0xE0)
			{
				Length = 3;
				CodePoint = Lead & 0x0F;
				Min = 0x800;
			}
			else if ((Lead & 0xF8) == 0xF0)
			{
				Length = 4;
				CodePoint = Lead & 0x07;
				Min = 0x10000;
			}
			else
			{
				// Continuation bytes (10xxxxxx) and F8..FF can never start a sequence.
				Length = 0;
			}

			bool bValid = Length > 0 && Index + Length <= Count;
			for (size_t Offset = 1; bValid && Offset < Length; ++Offset)
			{
				const uint8 Next = (uint8)Text[Index + Offset];
				bValid = (Next & 0xC0) == 0x80;
				// Bits are gathered even from a bad byte, but the loop then stops and the code
				// point is thrown away.
				CodePoint = (CodePoint << 6) | (Next & 0x3F);
			}
			if (Length > 1)
			{
				// This rejects overlong forms (C0 80 gives 0, which is under Min 0x80), values
				// past 0x10FFFF (including F5..F7 leads) and encoded surrogates.
				bValid = bValid && CodePoint >= Min && CodePoint <= 0x10FFFF && !(CodePoint >= 0xD800 && CodePoint <= 0xDFFF);
			}
			if (!bValid)
			{
				CodePoint = Bogus;
				// Only the lead byte is used up, so a valid byte that follows it is still decoded:
				// C3 then '(' gives Bogus and then '('.
				Length = 1;
			}
			Index += Length;

			if (CodePoint >= 0x10000)
			{
				// 0x1F600 - 0x10000 = 0xF600, which splits into D800 + 0x3D = D83D and DC00 +
				// 0x200 = DE00.
				CodePoint -= 0x10000;
				Out.push_back((char16_t)(0xD800 + (CodePoint >> 10)));
				Out.push_back((char16_t)(0xDC00 + (CodePoint & 0x3FF)));
			}
			else
			{
				Out.push_back((char16_t)CodePoint);
			}
		}
		return Out;
	}
} // namespace StringConv
