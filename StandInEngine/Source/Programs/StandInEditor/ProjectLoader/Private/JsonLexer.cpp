/*
 * Splits JSON text into tokens without copying it. FLexer::Next skips whitespace, classifies the
 * next byte, and hands strings, numbers and literals to LexString, LexNumber and LexLiteral, which
 * check them fully and return Raw as a view into the text. The lexer's only state is Offset, which
 * each token advances except an Unexpected one, which is left on the byte for the caller to
 * report. GetStringValue decodes escapes later and relies on LexString having already accepted
 * them. DescribeToken, GetLineAndColumn and EscapeForMessage turn tokens and offsets into message
 * text. The text must outlive every token taken from it.
 */
#include "JsonLexer.h"

#include <cstdint>

namespace StandInAssetsJson::Json
{
	namespace
	{
		// Limit on the quoted text in a message. It is checked before each input byte, so an
		// escape can carry the output a few bytes past it before "..." is added.
		constexpr size_t MaxMessageTextBytes = 512;

		bool IsDigit(unsigned char C)
		{
			return C >= '0' && C <= '9';
		}

		// Returns -1 for any byte that is not a hex digit, which lets ReadHex4 reject the whole
		// escape.
		int HexValue(unsigned char C)
		{
			if (C >= '0' && C <= '9')
			{
				return C - '0';
			}
			if (C >= 'a' && C <= 'f')
			{
				return C - 'a' + 10;
			}
			if (C >= 'A' && C <= 'F')
			{
				return C - 'A' + 10;
			}
			return -1;
		}

		// Reads the four hex digits after "\u" at At; -1 when they are not four hex digits.
		int32_t ReadHex4(std::string_view Text, size_t At)
		{
			if (At + 4 > Text.size())
			{
				return -1;
			}
			int32_t Value = 0;
			for (size_t Index = 0; Index < 4; ++Index)
			{
				const int Digit = HexValue(static_cast<unsigned char>(Text[At + Index]));
				if (Digit < 0)
				{
					return -1;
				}
				Value = Value * 16 + Digit;
			}
			return Value;
		}

		// By default accepts any continuation byte (10xxxxxx). Callers narrow the range for the
		// second byte of a sequence. A position past the end gives false, so a sequence cut off by
		// the end of the text is rejected.
		bool IsContinuation(std::string_view Text, size_t At, unsigned char Low = 0x80, unsigned char High = 0xBF)
		{
			if (At >= Text.size())
			{
				return false;
			}
			const unsigned char C = static_cast<unsigned char>(Text[At]);
			return C >= Low && C <= High;
		}

		// Length of the well-formed UTF-8 sequence starting at At (no overlongs, no surrogates,
		// nothing past U+10FFFF), or 0.
		size_t Utf8SequenceLength(std::string_view Text, size_t At)
		{
			// Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF fall through to 0: continuation bytes
			// cannot start a sequence, 0xC0 and 0xC1 could only start overlong two-byte forms, and
			// 0xF5 and above would pass U+10FFFF.
			const unsigned char Lead = static_cast<unsigned char>(Text[At]);
			if (Lead >= 0xC2 && Lead <= 0xDF)
			{
				return IsContinuation(Text, At + 1) ? 2 : 0;
			}
			if (Lead >= 0xE0 && Lead <= 0xEF)
			{
				// After 0xE0 the second byte must be at least 0xA0, which shuts out overlong
				// three-byte forms. After 0xED it must be at most 0x9F, which shuts out the
				// surrogates U+D800 to U+DFFF.
				const unsigned char Low = Lead == 0xE0 ? 0xA0 : 0x80;
				const unsigned char High = Lead == 0xED ? 0x9F : 0xBF;
				return IsContinuation(Text, At + 1, Low, High) && IsContinuation(Text, At + 2) ? 3 : 0;
			}
			if (Lead >= 0xF0 && Lead <= 0xF4)
			{
				// After 0xF0 the second byte must be at least 0x90, which shuts out overlong
				// forms. After 0xF4 it must be at most 0x8F, which keeps the result at or below
				// U+10FFFF.
				const unsigned char Low = Lead == 0xF0 ? 0x90 : 0x80;
				const unsigned char High = Lead == 0xF4 ? 0x8F : 0xBF;
				return IsContinuation(Text, At + 1, Low, High) && IsContinuation(Text, At + 2) && IsContinuation(Text, At + 3) ? 4 : 0;
			}
			return 0;
		}

		// Encodes one code point as 1 to 4 bytes. Example: U+00E9 is below 0x800, so it gives
		// 0xC0|(0xE9>>6) = 0xC3 and then 0x80|(0xE9&0x3F) = 0xA9.
		void AppendUtf8(uint32_t CodePoint, std::string& Out)
		{
			if (CodePoint < 0x80)
			{
				Out.push_back(static_cast<char>(CodePoint));
			}
			else if (CodePoint < 0x800)
			{
				Out.push_back(static_cast<char>(0xC0 | (CodePoint >> 6)));
				Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
			}
			else if (CodePoint < 0x10000)
			{
				Out.push_back(static_cast<char>(0xE0 | (CodePoint >> 12)));
				Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
				Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
			}
			else
			{
				Out.push_back(static_cast<char>(0xF0 | (CodePoint >> 18)));
				Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F)));
				Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
				Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
			}
		}

		// Two uppercase hex digits, high nibble first; 0x0A gives "0A".
		std::string HexByte(unsigned char C)
		{
			constexpr char Digits[] = "0123456789ABCDEF";
			return {Digits[C >> 4], Digits[C & 0xF]};
		}

		// Bytes a string can hold without a closer look: anything but '"', '\\', control characters and non-ASCII.
		constexpr auto PlainStringBytes = []
		{
			// The array is wrapped in a struct because a lambda cannot return a plain array by
			// value, and the table has to be built at compile time.
			struct FTable
			{
				bool bPlain[256] = {};
			} Table;
			// Bytes below 0x20 and from 0x80 up stay false, so control characters and every UTF-8
			// sequence leave the fast loop for the checks in LexString.
			for (int Byte = 0x20; Byte < 0x80; ++Byte)
			{
				Table.bPlain[Byte] = Byte != '"' && Byte != '\\';
			}
			return Table;
		}();

		bool IsHighSurrogate(int32_t Unit)
		{
			return Unit >= 0xD800 && Unit <= 0xDBFF;
		}

		bool IsLowSurrogate(int32_t Unit)
		{
			return Unit >= 0xDC00 && Unit <= 0xDFFF;
		}
	} // namespace

	// Always returns false, so callers can write return Fail(...) and report a failure in one
	// step.
	bool FLexer::Fail(size_t At, std::string Message, FSyntaxError& OutError)
	{
		OutError.Offset = At;
		OutError.Message = std::move(Message);
		return false;
	}

	// Only JSON's four whitespace bytes are skipped. Punctuation tokens are one byte long and are
	// consumed by the increment at the end.
	bool FLexer::Next(FToken& OutToken, FSyntaxError& OutError)
	{
		while (Offset < Text.size())
		{
			const char C = Text[Offset];
			if (C != ' ' && C != '\t' && C != '\n' && C != '\r')
			{
				break;
			}
			++Offset;
		}

		// The token is reset so that Raw and bHasEscapes from an earlier string cannot carry over
		// into this one.
		OutToken = FToken();
		OutToken.Offset = Offset;
		// At the end of the text Offset stays put, so every further call returns End again.
		if (Offset >= Text.size())
		{
			OutToken.Kind = ETokenKind::End;
			return true;
		}

		const unsigned char C = static_cast<unsigned char>(Text[Offset]);
		switch (C)
		{
		case '{':
			OutToken.Kind = ETokenKind::ObjectStart;
			break;
		case '}':
			OutToken.Kind = ETokenKind::ObjectEnd;
			break;
		case '[':
			OutToken.Kind = ETokenKind::ArrayStart;
			break;
		case ']':
			OutToken.Kind = ETokenKind::ArrayEnd;
			break;
		case ':':
			OutToken.Kind = ETokenKind::Colon;
			break;
		case ',':
			OutToken.Kind = ETokenKind::Comma;
			break;
		case '"':
			return LexString(OutToken, OutError);
		// A leading 't', 'f' or 'n' always commits to a literal, so "nul" is a syntax error and
		// not an Unexpected token.
		case 't':
		case 'f':
		case 'n':
			return LexLiteral(OutToken, OutError);
		default:
			if (C == '-' || IsDigit(C))
			{
				return LexNumber(OutToken, OutError);
			}
			// Not consumed: the caller reports it with what it was expecting.
			OutToken.Kind = ETokenKind::Unexpected;
			return true;
		}
		++Offset;
		return true;
	}

	// Starts on the opening quote. A fast loop skips plain bytes, and every other byte is checked
	// on its own. Raw is set only once the closing quote has been found.
	bool FLexer::LexString(FToken& OutToken, FSyntaxError& OutError)
	{
		const size_t Start = Offset;
		size_t At = Start + 1;
		bool bHasEscapes = false;
		const size_t Size = Text.size();
		for (;;)
		{
			while (At < Size && PlainStringBytes.bPlain[static_cast<unsigned char>(Text[At])])
			{
				++At;
			}
			if (At >= Size)
			{
				// Reported at the opening quote, since that is where the string the reader has to
				// find begins.
				return Fail(Start, "unterminated string", OutError);
			}
			const unsigned char C = static_cast<unsigned char>(Text[At]);
			if (C == '"')
			{
				break;
			}
			if (C < 0x20)
			{
				return Fail(At, "control character U+00" + HexByte(C) + " in a string; write it as an escape", OutError);
			}
			if (C >= 0x80)
			{
				const size_t Length = Utf8SequenceLength(Text, At);
				if (Length == 0)
				{
					return Fail(At, "invalid UTF-8 in a string", OutError);
				}
				At += Length;
				continue;
			}

			// Only a backslash gets here: every other byte that is not plain has been handled
			// above.
			bHasEscapes = true;
			// A backslash as the very last byte leaves the string unterminated.
			if (At + 1 >= Text.size())
			{
				return Fail(Start, "unterminated string", OutError);
			}
			const char Escaped = Text[At + 1];
			if (Escaped == '"' || Escaped == '\\' || Escaped == '/' || Escaped == 'b' || Escaped == 'f' || Escaped == 'n' || Escaped == 'r' || Escaped == 't')
			{
				At += 2;
				continue;
			}
			if (Escaped != 'u')
			{
				return Fail(At, "invalid escape in a string", OutError);
			}
			const int32_t Unit = ReadHex4(Text, At + 2);
			if (Unit < 0)
			{
				return Fail(At, "invalid \\u escape in a string; expected four hex digits", OutError);
			}
			if (IsHighSurrogate(Unit))
			{
				const bool bPairFollows = At + 7 < Text.size() && Text[At + 6] == '\\' && Text[At + 7] == 'u' && IsLowSurrogate(ReadHex4(Text, At + 8));
				if (!bPairFollows)
				{
					// The substr is in range because ReadHex4 has just read those four digits.
					return Fail(At, "lone surrogate \\u" + std::string(Text.substr(At + 2, 4)) + " in a string", OutError);
				}
				At += 12;
				continue;
			}
			if (IsLowSurrogate(Unit))
			{
				return Fail(At, "lone surrogate \\u" + std::string(Text.substr(At + 2, 4)) + " in a string", OutError);
			}
			At += 6;
		}

		OutToken.Kind = ETokenKind::String;
		// Raw excludes both quotes, and Offset moves past the closing one.
		OutToken.Raw = Text.substr(Start + 1, At - Start - 1);
		OutToken.bHasEscapes = bHasEscapes;
		Offset = At + 1;
		return true;
	}

	// Accepts an optional '-', then either a single '0' or a digit run that does not start with
	// '0', then an optional fraction and an optional exponent. "-0.5e+3" passes, while "01", "1."
	// and "1e" fail. A leading '+' never gets here, because Next reports it as Unexpected.
	bool FLexer::LexNumber(FToken& OutToken, FSyntaxError& OutError)
	{
		const size_t Start = Offset;
		size_t At = Start;
		// Every digit test goes through this bounds check, so a number that runs to the end of the
		// text stops there without reading past it.
		const auto DigitAt = [this](size_t Index) { return Index < Text.size() && IsDigit(static_cast<unsigned char>(Text[Index])); };

		if (Text[At] == '-')
		{
			++At;
		}
		if (!DigitAt(At))
		{
			return Fail(Start, "invalid number; expected a digit after '-'", OutError);
		}
		// A zero integer part must stand alone; any digit after it would be a leading zero.
		if (Text[At] == '0')
		{
			++At;
			if (DigitAt(At))
			{
				return Fail(Start, "invalid number; leading zeros are not allowed", OutError);
			}
		}
		else
		{
			while (DigitAt(At))
			{
				++At;
			}
		}
		if (At < Text.size() && Text[At] == '.')
		{
			++At;
			if (!DigitAt(At))
			{
				return Fail(Start, "invalid number; expected a digit after '.'", OutError);
			}
			while (DigitAt(At))
			{
				++At;
			}
		}
		if (At < Text.size() && (Text[At] == 'e' || Text[At] == 'E'))
		{
			++At;
			if (At < Text.size() && (Text[At] == '+' || Text[At] == '-'))
			{
				++At;
			}
			if (!DigitAt(At))
			{
				return Fail(Start, "invalid number; expected a digit in the exponent", OutError);
			}
			while (DigitAt(At))
			{
				++At;
			}
		}

		OutToken.Kind = ETokenKind::Number;
		OutToken.Raw = Text.substr(Start, At - Start);
		Offset = At;
		return true;
	}

	// Only the prefix is compared and nothing after it is checked, so "nullx" gives null now and
	// an Unexpected 'x' on the next call.
	bool FLexer::LexLiteral(FToken& OutToken, FSyntaxError& OutError)
	{
		const std::string_view Rest = Text.substr(Offset);
		struct FLiteral
		{
			std::string_view Spelling;
			ETokenKind Kind;
		};
		constexpr FLiteral Literals[] = {{"true", ETokenKind::True}, {"false", ETokenKind::False}, {"null", ETokenKind::Null}};
		for (const FLiteral& Literal : Literals)
		{
			if (Rest.substr(0, Literal.Spelling.size()) == Literal.Spelling)
			{
				OutToken.Kind = Literal.Kind;
				Offset += Literal.Spelling.size();
				return true;
			}
		}
		// Reported at the literal's first byte.
		return Fail(Offset, "invalid literal; expected true, false or null", OutError);
	}

	// Returns Raw itself when there are no escapes, so the result is a view into the source text.
	// Otherwise it decodes into Scratch and returns a view into Scratch, which the next use of
	// Scratch overwrites.
	std::string_view GetStringValue(const FToken& Token, std::string& Scratch)
	{
		if (!Token.bHasEscapes)
		{
			return Token.Raw;
		}

		// The lexer has already checked every escape, so this only converts.
		const std::string_view Raw = Token.Raw;
		Scratch.clear();
		Scratch.reserve(Raw.size());
		for (size_t At = 0; At < Raw.size();)
		{
			// Bytes that are not escapes, UTF-8 sequences included, are copied unchanged, since
			// LexString has already checked them.
			if (Raw[At] != '\\' || At + 1 >= Raw.size())
			{
				Scratch.push_back(Raw[At]);
				++At;
				continue;
			}
			const char Escaped = Raw[At + 1];
			At += 2;
			switch (Escaped)
			{
			case 'b':
				Scratch.push_back('\b');
				break;
			case 'f':
				Scratch.push_back('\f');
				break;
			case 'n':
				Scratch.push_back('\n');
				break;
			case 'r':
				Scratch.push_back('\r');
				break;
			case 't':
				Scratch.push_back('\t');
				break;
			case 'u':
			{
				// The four digits were checked by the lexer. A high surrogate joins with the low
				// one six bytes further on, at At+2, past the second backslash and 'u'. Example:
				// D83D and DE00 give 0x10000 + (0x3D<<10) + 0x200 = 0x1F600.
				uint32_t CodePoint = static_cast<uint32_t>(ReadHex4(Raw, At));
				At += 4;
				if (IsHighSurrogate(static_cast<int32_t>(CodePoint)))
				{
					const uint32_t LowUnit = static_cast<uint32_t>(ReadHex4(Raw, At + 2));
					CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (LowUnit - 0xDC00);
					At += 6;
				}
				AppendUtf8(CodePoint, Scratch);
				break;
			}
			// The remaining escapes, '"', '\\' and '/', each stand for the byte itself.
			default:
				Scratch.push_back(Escaped);
				break;
			}
		}
		return Scratch;
	}

	// Named kinds get fixed words. Unexpected falls through so the offending byte itself is shown.
	std::string DescribeToken(std::string_view Text, const FToken& Token)
	{
		switch (Token.Kind)
		{
		case ETokenKind::ObjectStart:
			return "'{'";
		case ETokenKind::ObjectEnd:
			return "'}'";
		case ETokenKind::ArrayStart:
			return "'['";
		case ETokenKind::ArrayEnd:
			return "']'";
		case ETokenKind::Colon:
			return "':'";
		case ETokenKind::Comma:
			return "','";
		case ETokenKind::String:
			return "a string";
		case ETokenKind::Number:
			return "a number";
		case ETokenKind::True:
			return "true";
		case ETokenKind::False:
			return "false";
		case ETokenKind::Null:
			return "null";
		case ETokenKind::End:
			return "the end of the file";
		case ETokenKind::Unexpected:
			break;
		}
		// Printable ASCII other than space is shown in quotes, and anything else as hex, so a
		// stray UTF-8 byte reads "byte 0xC3".
		const unsigned char C = Token.Offset < Text.size() ? static_cast<unsigned char>(Text[Token.Offset]) : 0;
		if (C > 0x20 && C < 0x7F)
		{
			return std::string("'") + static_cast<char>(C) + "'";
		}
		return "byte 0x" + HexByte(C);
	}

	void GetLineAndColumn(std::string_view Text, size_t Offset, size_t& OutLine, size_t& OutColumn)
	{
		OutLine = 1;
		OutColumn = 1;
		const size_t End = Offset < Text.size() ? Offset : Text.size();
		for (size_t At = 0; At < End; ++At)
		{
			const unsigned char C = static_cast<unsigned char>(Text[At]);
			if (C == '\n')
			{
				++OutLine;
				OutColumn = 1;
			}
			else if ((C & 0xC0) != 0x80)
			{
				++OutColumn;
			}
		}
	}

	std::string EscapeForMessage(std::string_view Text)
	{
		std::string Out;
		Out.reserve(Text.size() < MaxMessageTextBytes ? Text.size() : MaxMessageTextBytes);
		for (size_t At = 0; At < Text.size(); ++At)
		{
			const unsigned char C = static_cast<unsigned char>(Text[At]);
			// Cut only in front of a character's first byte so the message stays valid UTF-8.
			if (Out.size() >= MaxMessageTextBytes && (C & 0xC0) != 0x80)
			{
				Out += "...";
				break;
			}
			if (C == '"' || C == '\\')
			{
				Out.push_back('\\');
				Out.push_back(static_cast<char>(C));
			}
			else if (C < 0x20 || C == 0x7F)
			{
				Out += "\\u00" + HexByte(C);
			}
			else
			{
				Out.push_back(static_cast<char>(C));
			}
		}
		return Out;
	}
} // namespace StandInAssetsJson::Json
