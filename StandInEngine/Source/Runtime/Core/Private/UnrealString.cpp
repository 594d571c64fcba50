/*
 * Implements FString's comparison, search, slicing and hashing over its UTF-16 storage, along with
 * the Printf formatter. All comparisons go through CompareRange, which skips identical characters
 * in bulk with FirstDifference and case-folds only where characters differ. FormatPrintf walks the
 * format once and copies literal runs. It takes arguments in order for widths, precisions and
 * conversions, and formats common cases itself or rebuilds a narrow directive for the C library. A
 * missing argument, or one whose kind does not fit its directive, aborts the process.
 */
#include "Containers/UnrealString.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
	TCHAR ToLowerChar(TCHAR C)
	{
		// Only ASCII A-Z is folded; any other character compares as it stands.
		return (C >= u'A' && C <= u'Z') ? (TCHAR)(C + (u'a' - u'A')) : C;
	}

	// Where the two runs of Count characters first differ, or Count; eight characters a step where
	// the processor allows, four otherwise.
	size_t FirstDifference(const TCHAR* A, const TCHAR* B, size_t Count)
	{
		size_t Index = 0;
#if defined(__SSE2__)
		for (; Index + 8 <= Count; Index += 8)
		{
			const __m128i Equal = _mm_cmpeq_epi16(_mm_loadu_si128((const __m128i*)(A + Index)), _mm_loadu_si128((const __m128i*)(B + Index)));
			// Each equal 16-bit lane sets two mask bits, so if characters 0..2 match and 3
			// differs, the low six bits are set, ctz(~Mask) is 6 and the result is Index + 3.
			const uint32 Mask = (uint32)_mm_movemask_epi8(Equal);
			if (Mask != 0xffffu)
			{
				// Two mask bits a character.
				return Index + (size_t)(__builtin_ctz(~Mask) / 2);
			}
		}
#endif
		for (; Index + 4 <= Count; Index += 4)
		{
			uint64 WordA;
			uint64 WordB;
			// Four 16-bit characters are compared as one 64-bit word; memcpy reads them without
			// assuming any alignment.
			std::memcpy(&WordA, A + Index, sizeof(WordA));
			std::memcpy(&WordB, B + Index, sizeof(WordB));
			if (WordA != WordB)
			{
				// A mismatched word only shows that the difference lies in these four characters;
				// the loop below finds which one.
				break;
			}
		}
		// This handles the last zero to three characters and pinpoints the difference inside a
		// mismatched word.
		while (Index < Count && A[Index] == B[Index])
		{
			++Index;
		}
		return Index;
	}

	int32 CompareRange(std::u16string_view A, std::u16string_view B, ESearchCase::Type SearchCase)
	{
		const size_t Count = std::min(A.size(), B.size());
		// Sorted paths and names share long prefixes spelled alike, so identical characters are
		// skipped in bulk and only a difference is case-folded.
		for (size_t Index = FirstDifference(A.data(), B.data(), Count); Index < Count; Index += 1 + FirstDifference(A.data() + Index + 1, B.data() + Index + 1, Count - Index - 1))
		{
			// Under IgnoreCase a difference may fold away (for example 'A' against 'a'), and
			// scanning then resumes one past it. So "Apple" against "apply" goes on to index 4 and
			// returns -1 for 'e' < 'y'.
			TCHAR CA = A[Index];
			TCHAR CB = B[Index];
			if (SearchCase == ESearchCase::IgnoreCase)
			{
				CA = ToLowerChar(CA);
				CB = ToLowerChar(CB);
			}
			if (CA != CB)
			{
				return CA < CB ? -1 : 1;
			}
		}
		// When one string is a prefix of the other, the shorter one sorts first: "Foo" comes
		// before "FooBar".
		return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
	}
} // namespace

FString::FString(const ANSICHAR* Str)
{
	if (Str)
	{
		for (; *Str; ++Str)
		{
			// Each byte is widened as unsigned, so bytes above 0x7F become U+0080..U+00FF one by
			// one rather than being decoded as UTF-8. A null pointer gives an empty string.
			Data.push_back((TCHAR)(uint8)*Str);
		}
	}
}

void FString::PathAppend(const TCHAR* Str, int32 StrLength)
{
	// An empty string gets no separator, so "" joined with "a" is "a", and "dir/" joined with "a"
	// becomes "dir/a". A null or empty Str still leaves "dir" as "dir/".
	if (!Data.empty() && Data.back() != u'/' && Data.back() != u'\\')
	{
		Data.push_back(u'/');
	}
	if (Str && StrLength > 0)
	{
		Data.append(Str, (size_t)StrLength);
	}
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	// Strings of different lengths are rejected before any character is compared.
	return Data.size() == Other.Data.size() && CompareRange(Data, Other.Data, SearchCase) == 0;
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	return CompareRange(Data, Other.Data, SearchCase);
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
	// Only the leading slice as long as Prefix is compared; a longer Prefix fails at once.
	return Prefix.Data.size() <= Data.size() && CompareRange(std::u16string_view(Data).substr(0, Prefix.Data.size()), Prefix.Data, SearchCase) == 0;
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
	return Suffix.Data.size() <= Data.size() && CompareRange(std::u16string_view(Data).substr(Data.size() - Suffix.Data.size()), Suffix.Data, SearchCase) == 0;
}

int32 FString::Find(const FString& SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	const int32 Length = Len();
	const int32 SubLength = SubStr.Len();
	if (SubLength > Length)
	{
		return INDEX_NONE;
	}
	const std::u16string_view View(Data);
	// An empty SubStr matches at any position, so FromStart returns the clamped StartPosition and
	// FromEnd returns Length.
	auto MatchesAt = [&](int32 Position) { return CompareRange(View.substr((size_t)Position, (size_t)SubLength), SubStr.Data, SearchCase) == 0; };
	if (SearchDir == ESearchDir::FromStart)
	{
		for (int32 Position = std::max(StartPosition, 0); Position + SubLength <= Length; ++Position)
		{
			if (MatchesAt(Position))
			{
				return Position;
			}
		}
	}
	else
	{
		// With no StartPosition, the search begins at the last place SubStr fits. Otherwise the
		// match must end at or before StartPosition: finding "." in "a.b.c" from the end with
		// StartPosition 3 starts at 2 and returns 1.
		int32 Position = Length - SubLength;
		if (StartPosition != INDEX_NONE)
		{
			Position = std::min(Position, StartPosition - SubLength);
		}
		for (; Position >= 0; --Position)
		{
			if (MatchesAt(Position))
			{
				return Position;
			}
		}
	}
	return INDEX_NONE;
}

bool FString::FindChar(TCHAR Char, int32& OutIndex) const
{
	const size_t Position = Data.find(Char);
	OutIndex = Position == std::u16string::npos ? INDEX_NONE : (int32)Position;
	return OutIndex != INDEX_NONE;
}

FString FString::Left(int32 Count) const
{
	// A negative Count gives an empty string, and a Count past the end gives the whole string.
	return FString(Data.substr(0, (size_t)std::clamp(Count, 0, Len())));
}

FString FString::Mid(int32 Start, int32 Count) const
{
	// Start is clamped first so that Count is limited by what remains: on "hello", Mid(-2, 3) is
	// "hel" and Mid(3, 100) is "lo".
	Start = std::clamp(Start, 0, Len());
	Count = std::clamp(Count, 0, Len() - Start);
	return FString(Data.substr((size_t)Start, (size_t)Count));
}

FString FString::ToLower() const
{
	// Only ASCII letters are lowered, the same folding that comparisons and hashing use.
	std::u16string Out(Data);
	std::transform(Out.begin(), Out.end(), Out.begin(), ToLowerChar);
	return FString(std::move(Out));
}

uint32 GetTypeHash(const FString& S)
{
	// Case-insensitive, to agree with operator==.
	uint32 Hash = 2166136261u;
	for (TCHAR C : S.GetStdView())
	{
		// Each lowered character is mixed in by XOR and then a multiply, so the order of
		// characters affects the hash while their case does not.
		Hash = (Hash ^ (uint32)ToLowerChar(C)) * 16777619u;
	}
	return Hash;
}

namespace UE::Core::Private
{
	namespace
	{
		[[noreturn]] void FormatMismatch(const TCHAR* Format, const char* What)
		{
			std::string Narrow;
			for (const TCHAR* C = Format; *C; ++C)
			{
				// Output goes to a narrow stream, so non-ASCII format characters print as '?'.
				Narrow.push_back(*C < 0x80 ? (char)*C : '?');
			}
			// The engine rejects these at compile time; reaching here is a programming error.
			std::fprintf(stderr, "Fatal: FString::Printf(\"%s\"): %s\n", Narrow.c_str(), What);
			std::abort();
		}

		void AppendAscii(std::u16string& Out, const char* Text, int Length)
		{
			const size_t Start = Out.size();
			Out.resize(Start + (size_t)Length);
			for (int Index = 0; Index < Length; ++Index)
			{
				// Used only for C library and to_chars output, whose bytes are taken as ASCII.
				Out[Start + (size_t)Index] = (TCHAR)(uint8)Text[Index];
			}
		}

		void AppendPadded(std::u16string& Out, std::u16string_view Text, int Width, bool bLeftAlign)
		{
			// Width counts characters and never truncates: "ab" at width 5 becomes "   ab", or "ab
			// " when left-aligned.
			const int Pad = Width > (int)Text.size() ? Width - (int)Text.size() : 0;
			if (!bLeftAlign)
			{
				Out.append((size_t)Pad, u' ');
			}
			Out.append(Text);
			if (bLeftAlign)
			{
				Out.append((size_t)Pad, u' ');
			}
		}
	} // namespace

	FString FormatPrintf(const TCHAR* Format, const FFormatArg* Args, int32 NumArgs)
	{
		// Room for the whole result up front: a report line then takes one allocation, not one for
		// each time it outgrows its storage. A number or two fits in the string itself.
		// The strings are measured once, here, and their lengths used again when they are copied.
		constexpr int32 MaxMeasured = 16;
		// Only the first 16 string arguments keep their measured length; later ones are measured
		// again when copied.
		size_t StringLengths[MaxMeasured] = {};
		size_t Estimate = std::char_traits<TCHAR>::length(Format);
		for (int32 Index = 0; Index < NumArgs; ++Index)
		{
			const bool bString = Args[Index].Kind == FFormatArg::WideString && Args[Index].WS;
			// Null strings and non-string arguments are guessed at 24 characters each.
			const size_t Length = bString ? std::char_traits<TCHAR>::length(Args[Index].WS) : 24;
			if (Index < MaxMeasured)
			{
				StringLengths[Index] = Length;
			}
			Estimate += Length;
		}
		std::u16string Out;
		if (Estimate > 15)
		{
			Out.reserve(Estimate);
		}
		int32 NextArg = 0;
		auto TakeArg = [&]() -> const FFormatArg&
		{
			// Arguments are taken strictly in order, and a '*' width or precision uses one up
			// before the value it applies to.
			if (NextArg >= NumArgs)
			{
				FormatMismatch(Format, "more directives than arguments");
			}
			return Args[NextArg++];
		};

		for (const TCHAR* C = Format; *C; ++C)
		{
			if (*C != u'%')
			{
				const TCHAR* Run = C;
				// C stops on the last literal character, so the loop's ++C lands on the next '%'
				// or on the terminator.
				while (C[1] && C[1] != u'%')
				{
					++C;
				}
				Out.append(Run, (size_t)(C - Run + 1));
				continue;
			}
			// A format ending in a lone '%' reaches the switch with the terminator and aborts as
			// an unknown directive.
			++C;
			if (*C == u'%')
			{
				Out.push_back(u'%');
				continue;
			}

			// Flags, width, precision and length, rebuilt into a narrow directive for the C library.
			std::string CDirective = "%";
			bool bLeftAlign = false;
			while (*C == u'-' || *C == u'+' || *C == u' ' || *C == u'#' || *C == u'0')
			{
				// A '-' anywhere among the flags left-aligns; the flags are also copied into the
				// directive for the C library.
				bLeftAlign = bLeftAlign || *C == u'-';
				CDirective.push_back((char)*C++);
			}
			int Width = 0;
			if (*C == u'*')
			{
				const FFormatArg& W = TakeArg();
				// A '*' width may come as a signed or an unsigned argument; it is written into the
				// directive as digits.
				Width = (int)(W.Kind == FFormatArg::UInt ? (int64)W.U : W.I);
				CDirective += std::to_string(Width);
				++C;
			}
			while (*C >= u'0' && *C <= u'9')
			{
				// Width is also parsed here because %s and %c pad themselves rather than going
				// through the C library.
				Width = Width * 10 + (*C - u'0');
				CDirective.push_back((char)*C++);
			}
			int Precision = -1;
			if (*C == u'.')
			{
				CDirective.push_back('.');
				++C;
				Precision = 0;
				if (*C == u'*')
				{
					const FFormatArg& P = TakeArg();
					Precision = (int)(P.Kind == FFormatArg::UInt ? (int64)P.U : P.I);
					CDirective += std::to_string(Precision);
					++C;
				}
				while (*C >= u'0' && *C <= u'9')
				{
					Precision = Precision * 10 + (*C - u'0');
					CDirective.push_back((char)*C++);
				}
			}
			// Length modifiers are dropped because every integer is passed as 64-bit with "ll"
			// added below, and every float as a double.
			while (*C == u'h' || *C == u'l' || *C == u'L' || *C == u'z' || *C == u'j' || *C == u't' || *C == u'q')
			{
				++C;
			}
			if (*C == u'I' && C[1] == u'6' && C[2] == u'4')
			{
				C += 3;
			}

			char Buffer[512];
			const TCHAR Conversion = *C;
			switch (Conversion)
			{
			case u'd':
			case u'i':
			case u'u':
			case u'x':
			case u'X':
			case u'o':
			{
				const FFormatArg& Arg = TakeArg();
				// The engine's check lets an integer directive take a pointer too: its address.
				if (Arg.Kind != FFormatArg::Int && Arg.Kind != FFormatArg::UInt && Arg.Kind != FFormatArg::Char && Arg.Kind != FFormatArg::Pointer)
				{
					FormatMismatch(Format, "integer directive given a non-integer argument");
				}
				// Signed conversions cast back to long long, so -5 prints as "-5", while %u on -1
				// prints 18446744073709551615.
				const uint64 Bits = Arg.Kind == FFormatArg::Int ? (uint64)Arg.I : (Arg.Kind == FFormatArg::Pointer ? (uint64)(uintptr_t)Arg.P : Arg.U);
				const bool bSignedConversion = Conversion == u'd' || Conversion == u'i';
				// A directive of size 1 is just "%", meaning there were no flags, width or
				// precision.
				if (CDirective.size() == 1 && (bSignedConversion || Conversion == u'u'))
				{
					// A bare %d or %u, the usual case, needs none of the C library's formatting.
					const std::to_chars_result Result = bSignedConversion ? std::to_chars(Buffer, Buffer + sizeof(Buffer), (long long)Bits)
					                                                      : std::to_chars(Buffer, Buffer + sizeof(Buffer), (unsigned long long)Bits);
					AppendAscii(Out, Buffer, (int)(Result.ptr - Buffer));
					break;
				}
				CDirective += "ll";
				CDirective.push_back((char)Conversion);
				const int Length = bSignedConversion ? std::snprintf(Buffer, sizeof(Buffer), CDirective.c_str(), (long long)Bits)
				                                     : std::snprintf(Buffer, sizeof(Buffer), CDirective.c_str(), (unsigned long long)Bits);
				// snprintf returns the length it would have written, so the count is capped at the
				// buffer's contents.
				AppendAscii(Out, Buffer, std::min(Length, (int)sizeof(Buffer) - 1));
				break;
			}
			case u'f':
			case u'F':
			case u'e':
			case u'E':
			case u'g':
			case u'G':
			case u'a':
			case u'A':
			{
				const FFormatArg& Arg = TakeArg();
				if (Arg.Kind != FFormatArg::Double)
				{
					FormatMismatch(Format, "floating-point directive given a non-floating-point argument");
				}
				// CDirective[1] == '.' means there were no flags or width. Infinities and NaN go
				// to snprintf instead; for example, %.2f of 3.14159 gives "3.14" here.
				if (Conversion == u'f' && CDirective.size() >= 2 && CDirective[1] == '.' && Precision >= 0 && std::isfinite(Arg.D))
				{
					// A bare %.Nf: the standard library gives the same digits as printf, faster.
					const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Arg.D, std::chars_format::fixed, Precision);
					if (Result.ec == std::errc())
					{
						AppendAscii(Out, Buffer, (int)(Result.ptr - Buffer));
						break;
					}
				}
				CDirective.push_back((char)Conversion);
				// Formatted once into the buffer; only a number too long for it is formatted again.
				const int Length = std::snprintf(Buffer, sizeof(Buffer), CDirective.c_str(), Arg.D);
				// A wide field such as %600f is longer than the buffer, so its length is taken
				// from the first call and the number is formatted again into a string of that
				// size.
				if (Length < (int)sizeof(Buffer))
				{
					AppendAscii(Out, Buffer, Length);
				}
				else
				{
					std::string Large((size_t)Length + 1, '\0');
					std::snprintf(Large.data(), Large.size(), CDirective.c_str(), Arg.D);
					AppendAscii(Out, Large.data(), Length);
				}
				break;
			}
			case u's':
			case u'S':
			{
				const FFormatArg& Arg = TakeArg();
				std::u16string Converted;
				std::u16string_view Text;
				if (Arg.Kind == FFormatArg::WideString)
				{
					const int32 ArgIndex = (int32)(&Arg - Args);
					// A pointer difference recovers the argument's index so the length measured up
					// front can be reused; a null pointer prints as "(null)".
					Text = !Arg.WS ? std::u16string_view(u"(null)") : (ArgIndex < MaxMeasured ? std::u16string_view(Arg.WS, StringLengths[ArgIndex]) : std::u16string_view(Arg.WS));
				}
				else if (Arg.Kind == FFormatArg::AnsiString)
				{
					for (const ANSICHAR* A = Arg.AS ? Arg.AS : "(null)"; *A; ++A)
					{
						// Narrow bytes are widened one by one, as in the FString constructor from
						// ANSICHAR.
						Converted.push_back((TCHAR)(uint8)*A);
					}
					Text = Converted;
				}
				else
				{
					FormatMismatch(Format, "%s given an argument that is not a string");
				}
				if (Precision >= 0 && (size_t)Precision < Text.size())
				{
					// Precision limits the number of characters taken: "%.3s" of "abcdef" gives
					// "abc".
					Text = Text.substr(0, (size_t)Precision);
				}
				AppendPadded(Out, Text, Width, bLeftAlign);
				break;
			}
			case u'c':
			{
				const FFormatArg& Arg = TakeArg();
				// Only the low 16 bits of the argument are kept, and its kind is not checked.
				const TCHAR Char = (TCHAR)(Arg.Kind == FFormatArg::Int ? (uint64)Arg.I : Arg.U);
				AppendPadded(Out, std::u16string_view(&Char, 1), Width, bLeftAlign);
				break;
			}
			case u'p':
			{
				const FFormatArg& Arg = TakeArg();
				// Flags and width are not applied to %p; the address is printed in the C library's
				// plain form.
				const int Length = std::snprintf(Buffer, sizeof(Buffer), "%p", Arg.P);
				AppendAscii(Out, Buffer, Length);
				break;
			}
			default:
				FormatMismatch(Format, "unknown directive");
			}
		}
		// Arguments after the last directive are ignored, as the engine's formatter ignores them.
		if (Out.capacity() > 2 * Out.size())
		{
			// A number alone fits in the string itself; it need not keep the room it was given.
			Out.shrink_to_fit();
		}
		return FString(std::move(Out));
	}
} // namespace UE::Core::Private
