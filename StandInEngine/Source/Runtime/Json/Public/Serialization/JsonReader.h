/*
 * Pulls JSON tokens, one per call, out of a whole TCHAR string held in memory. ReadNext checks the
 * end and error state first. It then picks ReadStart, ReadNextArrayValue or ReadNextObjectValue by
 * the innermost open scope to get the next value token. Those helpers call NextToken, which skips
 * whitespace and hands strings, words and numbers to their parsers; the parsers leave the value in
 * StringValue or NumberValue. ReadNext then pushes or pops the scope stack and maps the token to a
 * notation. Position and the line and column counters advance only through ReadChar. The
 * constructor is protected, so construction goes through the befriended factory.
 */
#pragma once

#include "CoreMinimal.h"
#include "Misc/CString.h"
#include "Serialization/JsonTypes.h"

#include <limits>
#include <type_traits>

// Declared ahead so that the reader can befriend it.
template <class CharType>
class TJsonReaderFactory;

// Reads JSON text one token at a time. ReadNext reports each value, object and array, with the
// member's name (GetIdentifier) inside an object. When the text is not JSON it returns true with
// EJsonNotation::Error once, and GetErrorMessage says why and where (" Line: L Ch: C"); after the
// root object or array it returns false once nothing but whitespace follows. Nesting has no limit:
// the open objects and arrays are a TArray, never the call stack. Numbers are doubles.
template <class CharType = TCHAR>
class TJsonReader
{
	static_assert(std::is_same_v<CharType, TCHAR>, "the stand-in reads TCHAR text, as TJsonReaderFactory<>::Create(FString) makes it");

	template <class>
	friend class TJsonReaderFactory;

public:
	virtual ~TJsonReader() = default;

	bool ReadNext(EJsonNotation& Notation)
	{
		// Once an error has been reported, every later call returns false with Error, so a loop on
		// ReadNext ends right after the single Error notation.
		if (!ErrorMessage.IsEmpty())
		{
			Notation = EJsonNotation::Error;
			return false;
		}
		// An empty text is an error on the first call, not an empty document.
		if (Content.IsEmpty())
		{
			Notation = EJsonNotation::Error;
			SetErrorMessage(TEXT("Null Stream"));
			return true;
		}
		const bool bAtEnd = AtEnd();
		// The text ran out inside the root, as after the only token of "{".
		if (bAtEnd && !bFinishedReadingRootObject)
		{
			Notation = EJsonNotation::Error;
			SetErrorMessage(TEXT("Improperly formatted."));
			return true;
		}
		// Something other than whitespace follows the closed root, as the x in "[] x"; the skip
		// after the root has already passed any whitespace.
		if (bFinishedReadingRootObject && !bAtEnd)
		{
			Notation = EJsonNotation::Error;
			SetErrorMessage(TEXT("Unexpected additional input found."));
			return true;
		}
		// The root is closed and only whitespace followed it: this is the normal end, and Notation
		// is left untouched.
		if (bAtEnd)
		{
			return false;
		}

		// Cleared for every token, so Identifier names only values read directly inside an object;
		// closers and array elements get an empty one.
		Identifier.Reset();
		EToken Token = EToken::None;
		bool bReadWasSuccess = false;
		// The innermost open scope decides which reader runs. An empty stack here means nothing
		// has been read yet, because the case of a closed root returned above.
		if (ParseState.IsEmpty())
		{
			bReadWasSuccess = ReadStart(Token);
		}
		else if (ParseState.Last() == EScope::Array)
		{
			bReadWasSuccess = ReadNextArrayValue(Token);
		}
		else
		{
			bReadWasSuccess = ReadNextObjectValue(Token);
		}
		if (!bReadWasSuccess)
		{
			Notation = EJsonNotation::Error;
			// Keeps the specific message a helper set; the generic one is only a fallback.
			if (ErrorMessage.IsEmpty())
			{
				SetErrorMessage(TEXT("Unknown Error Occurred"));
			}
			return true;
		}

		// Kept for the getters' checks and so that the next object or array read knows whether a
		// comma must come first.
		CurrentToken = Token;
		switch (Token)
		{
		case EToken::CurlyOpen:
			ParseState.Add(EScope::Object);
			Notation = EJsonNotation::ObjectStart;
			break;
		case EToken::SquareOpen:
			ParseState.Add(EScope::Array);
			Notation = EJsonNotation::ArrayStart;
			break;
		case EToken::CurlyClose:
			// Each pop matches an earlier push, because the helpers return CurlyClose only in an
			// object scope and SquareClose only in an array scope.
			ParseState.Pop();
			Notation = EJsonNotation::ObjectEnd;
			break;
		case EToken::SquareClose:
			ParseState.Pop();
			Notation = EJsonNotation::ArrayEnd;
			break;
		case EToken::String:
			Notation = EJsonNotation::String;
			break;
		case EToken::Number:
			Notation = EJsonNotation::Number;
			break;
		case EToken::True:
		case EToken::False:
			Notation = EJsonNotation::Boolean;
			break;
		case EToken::Null:
			Notation = EJsonNotation::Null;
			break;
		default:
			Notation = EJsonNotation::Error;
			SetErrorMessage(TEXT("Unknown Error Occurred"));
			return true;
		}

		// Becomes true once the closer of the root pops the last scope; a nested closer leaves it
		// false.
		bFinishedReadingRootObject = ParseState.IsEmpty();
		if (bFinishedReadingRootObject)
		{
			// Whitespace after the root is accepted; anything else is found by the next call.
			SkipWhiteSpace();
		}
		return true;
	}

	FORCEINLINE virtual const FString& GetIdentifier() const { return Identifier; }

	FORCEINLINE virtual const FString& GetValueAsString() const
	{
		// Valid only right after a String notation. The member's key was copied to Identifier
		// before the value's string overwrote StringValue.
		check(CurrentToken == EToken::String);
		return StringValue;
	}

	FORCEINLINE double GetValueAsNumber() const
	{
		// Valid only after a Number notation; a NaN word arrives here as a quiet NaN.
		check(CurrentToken == EToken::Number);
		return NumberValue;
	}

	FORCEINLINE const FString& GetErrorMessage() const { return ErrorMessage; }

protected:
	explicit TJsonReader(FString&& InContent)
	    : Content(MoveTemp(InContent))
	{
	}

private:
	enum class EScope : uint8
	{
		Object,
		Array,
	};

	enum class EToken : uint8
	{
		None,
		Comma,
		CurlyOpen,
		CurlyClose,
		SquareOpen,
		SquareClose,
		Colon,
		String,
		Number,
		True,
		False,
		Null,
	};

	bool AtEnd() const { return Position >= Content.Len(); }

	// The only place Position advances, which keeps the line and column counters in step; after
	// reading "a\nb", LineNumber is 2 and CharacterNumber is 1. Callers check AtEnd first.
	TCHAR ReadChar()
	{
		const TCHAR Char = Content[Position++];
		if (Char == TCHAR('\n'))
		{
			++LineNumber;
			CharacterNumber = 0;
		}
		else
		{
			++CharacterNumber;
		}
		return Char;
	}

	// These are the only four whitespace characters; any other, such as a form feed, stops the
	// skip and then fails as an invalid token.
	static bool IsWhitespace(TCHAR Char) { return Char == TCHAR(' ') || Char == TCHAR('\t') || Char == TCHAR('\n') || Char == TCHAR('\r'); }
	static bool IsDigit(TCHAR Char) { return Char >= TCHAR('0') && Char <= TCHAR('9'); }
	// ASCII letters only, so words, and the check for a minus before a word, see nothing outside a
	// to z and A to Z.
	static bool IsLetter(TCHAR Char) { return (Char >= TCHAR('a') && Char <= TCHAR('z')) || (Char >= TCHAR('A') && Char <= TCHAR('Z')); }

	static bool IsValueToken(EToken Token)
	{
		return Token == EToken::CurlyOpen || Token == EToken::SquareOpen || Token == EToken::String || Token == EToken::Number || Token == EToken::True || Token == EToken::False ||
		       Token == EToken::Null;
	}

	void SkipWhiteSpace()
	{
		while (!AtEnd() && IsWhitespace(Content[Position]))
		{
			ReadChar();
		}
	}

	// The position is where reading stopped, just after the offending character: for "[x", the
	// message ends " Line: 1 Ch: 2".
	void SetErrorMessage(const TCHAR* Message) { ErrorMessage = FString(Message) + FString::Printf(TEXT(" Line: %u Ch: %u"), LineNumber, CharacterNumber); }

	bool ReadStart(EToken& Token)
	{
		if (!NextToken(Token))
		{
			return false;
		}
		// The root must be an object or an array, so a bare value such as 5 is rejected.
		if (Token != EToken::CurlyOpen && Token != EToken::SquareOpen)
		{
			SetErrorMessage(TEXT("Open Curly or Square Brace token expected, but not found."));
			return false;
		}
		return true;
	}

	bool ReadNextObjectValue(EToken& Token)
	{
		// A comma is not due only right after this object's '{'; any token read since then,
		// including the closer of a nested value, means a comma must come first.
		const bool bCommaPrepend = CurrentToken != EToken::CurlyOpen;
		EToken Next = EToken::None;
		if (!NextToken(Next))
		{
			return false;
		}
		// A closer is accepted before any comma, so "{}" is empty. A trailing comma, as in
		// {"a":1,}, fails below with the String token message.
		if (Next == EToken::CurlyClose)
		{
			Token = Next;
			return true;
		}
		if (bCommaPrepend)
		{
			if (Next != EToken::Comma)
			{
				SetErrorMessage(TEXT("Comma token expected, but not found."));
				return false;
			}
			if (!NextToken(Next))
			{
				return false;
			}
		}
		if (Next != EToken::String)
		{
			SetErrorMessage(TEXT("String token expected, but not found."));
			return false;
		}
		// The key is copied now, because reading the value's string reuses StringValue.
		Identifier = StringValue;
		if (!NextToken(Next))
		{
			return false;
		}
		if (Next != EToken::Colon)
		{
			SetErrorMessage(TEXT("Colon token expected, but not found."));
			return false;
		}
		if (!NextToken(Next))
		{
			return false;
		}
		// What follows the colon must start a value, so {"a":} and {"a":,} fail here.
		if (!IsValueToken(Next))
		{
			SetErrorMessage(TEXT("Invalid Json Token."));
			return false;
		}
		Token = Next;
		return true;
	}

	bool ReadNextArrayValue(EToken& Token)
	{
		// As for objects, a comma is not due only right after this array's '['.
		const bool bCommaPrepend = CurrentToken != EToken::SquareOpen;
		EToken Next = EToken::None;
		if (!NextToken(Next))
		{
			return false;
		}
		// An immediate ']' closes the array, so [] is empty. After a comma, as in [1,], the ']'
		// fails the value check below.
		if (Next == EToken::SquareClose)
		{
			Token = Next;
			return true;
		}
		if (bCommaPrepend)
		{
			if (Next != EToken::Comma)
			{
				SetErrorMessage(TEXT("Comma token expected, but not found."));
				return false;
			}
			if (!NextToken(Next))
			{
				return false;
			}
		}
		if (!IsValueToken(Next))
		{
			SetErrorMessage(TEXT("Invalid Json Token."));
			return false;
		}
		Token = Next;
		return true;
	}

	bool NextToken(EToken& Token)
	{
		// Whitespace before every token is skipped here, so the helpers never see it.
		SkipWhiteSpace();
		// Running out where a token is due is a formatting error, as inside an unclosed array.
		if (AtEnd())
		{
			SetErrorMessage(TEXT("Improperly formatted."));
			return false;
		}
		const TCHAR Char = ReadChar();
		switch (Char)
		{
		case TCHAR('{'):
			Token = EToken::CurlyOpen;
			return true;
		case TCHAR('}'):
			Token = EToken::CurlyClose;
			return true;
		case TCHAR('['):
			Token = EToken::SquareOpen;
			return true;
		case TCHAR(']'):
			Token = EToken::SquareClose;
			return true;
		case TCHAR(','):
			Token = EToken::Comma;
			return true;
		case TCHAR(':'):
			Token = EToken::Colon;
			return true;
		case TCHAR('"'):
			Token = EToken::String;
			// The opening quote is already consumed; the string parser reads up to and including
			// the closing quote.
			return ParseStringToken();
		default:
			break;
		}
		// A '-' followed by a letter starts a word, so -NaN can be read; a '-' before a digit or
		// '.' is read as a number.
		const bool bNegativeWord = Char == TCHAR('-') && !AtEnd() && IsLetter(Content[Position]);
		if (IsLetter(Char) || bNegativeWord)
		{
			return ParseWordToken(Char, Token);
		}
		// A leading '.' gets through here, but IsJsonNumber rejects it, so ".5" fails as a poorly
		// formed number.
		if (Char == TCHAR('-') || Char == TCHAR('.') || IsDigit(Char))
		{
			Token = EToken::Number;
			return ParseNumberToken(Char);
		}
		// A NUL or any other character.
		SetErrorMessage(TEXT("Invalid Json Token."));
		return false;
	}

	// true, false and null without regard to case, and NaN as a number, as the engine's reader has them.
	bool ParseWordToken(TCHAR First, EToken& Token)
	{
		FString Word;
		Word.AppendChar(First);
		// Letters, digits and parentheses are gathered so that -NaN(ind) forms one word; a run
		// such as "truex" is then rejected whole.
		while (!AtEnd() && (IsLetter(Content[Position]) || IsDigit(Content[Position]) || Content[Position] == TCHAR('(') || Content[Position] == TCHAR(')')))
		{
			Word.AppendChar(ReadChar());
		}
		if (Word == TEXT("true"))
		{
			Token = EToken::True;
			return true;
		}
		if (Word == TEXT("false"))
		{
			Token = EToken::False;
			return true;
		}
		if (Word == TEXT("null"))
		{
			Token = EToken::Null;
			return true;
		}
		// Three spellings of NaN, each giving a quiet NaN whatever its sign.
		if (Word == TEXT("NaN") || Word == TEXT("-NaN") || Word == TEXT("-NaN(ind)"))
		{
			Token = EToken::Number;
			NumberValue = std::numeric_limits<double>::quiet_NaN();
			return true;
		}
		SetErrorMessage(TEXT("Invalid Json Token. Check that your member names have quotes around them!"));
		return false;
	}

	// The strict JSON grammar: no leading zero before a digit, digits on both sides of a point.
	static bool IsJsonNumber(const FString& Text)
	{
		int32 Index = 0;
		const int32 Length = Text.Len();
		auto Digits = [&]()
		{
			const int32 Start = Index;
			while (Index < Length && IsDigit(Text[Index]))
			{
				++Index;
			}
			return Index - Start;
		};
		// The number takes an optional minus, then at least one integer digit, so "-" and "-.5"
		// fail.
		if (Index < Length && Text[Index] == TCHAR('-'))
		{
			++Index;
		}
		const int32 IntegerStart = Index;
		const int32 NumIntegerDigits = Digits();
		// A zero may stand alone but may not come before another digit: "0" and "0.5" pass, while
		// "01" fails.
		if (NumIntegerDigits == 0 || (NumIntegerDigits > 1 && Text[IntegerStart] == TCHAR('0')))
		{
			return false;
		}
		if (Index < Length && Text[Index] == TCHAR('.'))
		{
			++Index;
			// A point needs a digit after it, so "1." fails.
			if (Digits() == 0)
			{
				return false;
			}
		}
		if (Index < Length && (Text[Index] == TCHAR('e') || Text[Index] == TCHAR('E')))
		{
			++Index;
			if (Index < Length && (Text[Index] == TCHAR('+') || Text[Index] == TCHAR('-')))
			{
				++Index;
			}
			// An exponent needs digits after its optional sign, so "1e" and "1e+" fail while
			// "1e-3" passes.
			if (Digits() == 0)
			{
				return false;
			}
		}
		// Anything left over fails the whole text: "1-2" stops after the 1 and is rejected.
		return Index == Length;
	}

	bool ParseNumberToken(TCHAR First)
	{
		FString Text;
		Text.AppendChar(First);
		// Gathers every character that can appear in a number, in any order, and leaves the
		// grammar to IsJsonNumber; "1.2.3" is gathered whole and then rejected.
		while (!AtEnd())
		{
			const TCHAR Char = Content[Position];
			if (!(IsDigit(Char) || Char == TCHAR('.') || Char == TCHAR('e') || Char == TCHAR('E') || Char == TCHAR('+') || Char == TCHAR('-')))
			{
				break;
			}
			Text.AppendChar(ReadChar());
		}
		if (!IsJsonNumber(Text))
		{
			SetErrorMessage(TEXT("Poorly formed Json Number Token."));
			return false;
		}
		NumberValue = FCString::Atod(*Text);
		return true;
	}

	// Returns -1 for a character that is not a hex digit; both cases of a to f count.
	static int32 HexDigitValue(TCHAR Char)
	{
		if (IsDigit(Char))
		{
			return Char - TCHAR('0');
		}
		if (Char >= TCHAR('a') && Char <= TCHAR('f'))
		{
			return Char - TCHAR('a') + 10;
		}
		if (Char >= TCHAR('A') && Char <= TCHAR('F'))
		{
			return Char - TCHAR('A') + 10;
		}
		return -1;
	}

	bool ParseStringToken()
	{
		StringValue.Reset();
		for (;;)
		{
			// Plain characters go in runs.
			const int32 RunStart = Position;
			// Stops at a quote or a backslash; any other character is taken as it is, a raw
			// newline included.
			while (!AtEnd() && Content[Position] != TCHAR('"') && Content[Position] != TCHAR('\\'))
			{
				ReadChar();
			}
			if (Position > RunStart)
			{
				// The run is appended in one piece as a view into Content.
				StringValue.Append(FStringView(&Content[RunStart], Position - RunStart));
			}
			if (AtEnd())
			{
				SetErrorMessage(TEXT("String Token Abruptly Ended."));
				return false;
			}
			// The character here is a quote or a backslash; a quote ends the string and leaves
			// Position just after it.
			if (ReadChar() == TCHAR('"'))
			{
				return true;
			}
			if (AtEnd())
			{
				SetErrorMessage(TEXT("String Token Abruptly Ended."));
				return false;
			}
			const TCHAR Escaped = ReadChar();
			switch (Escaped)
			{
			case TCHAR('"'):
			case TCHAR('\\'):
			case TCHAR('/'):
				StringValue.AppendChar(Escaped);
				break;
			case TCHAR('b'):
				StringValue.AppendChar(TCHAR('\b'));
				break;
			case TCHAR('f'):
				StringValue.AppendChar(TCHAR('\f'));
				break;
			case TCHAR('n'):
				StringValue.AppendChar(TCHAR('\n'));
				break;
			case TCHAR('r'):
				StringValue.AppendChar(TCHAR('\r'));
				break;
			case TCHAR('t'):
				StringValue.AppendChar(TCHAR('\t'));
				break;
			case TCHAR('u'):
			{
				uint32 Unit = 0;
				for (int32 Digit = 0; Digit < 4; ++Digit)
				{
					if (AtEnd())
					{
						SetErrorMessage(TEXT("String Token Abruptly Ended."));
						return false;
					}
					const int32 Value = HexDigitValue(ReadChar());
					if (Value < 0)
					{
						SetErrorMessage(TEXT("Invalid Hexadecimal digit parsed."));
						return false;
					}
					Unit = (Unit << 4) | (uint32)Value;
				}
				// Each escape appends one TCHAR, so a surrogate pair written as two escapes is
				// appended as two units, not combined.
				StringValue.AppendChar((TCHAR)Unit);
				break;
			}
			// Any other escaped character, such as \x or \', is an error.
			default:
				SetErrorMessage(TEXT("Bad Json escaped char."));
				return false;
			}
		}
	}

	// The whole text, read a character at a time.
	FString Content;
	int32 Position = 0;
	// The open objects and arrays, innermost last.
	TArray<EScope> ParseState;
	// The last token ReadNext returned; None before the first call.
	EToken CurrentToken = EToken::None;
	bool bFinishedReadingRootObject = false;

	FString Identifier;
	FString StringValue;
	double NumberValue = 0.0;
	FString ErrorMessage;
	// Lines count from 1, and the character within a line counts from 0 until a character is read.
	uint32 LineNumber = 1;
	uint32 CharacterNumber = 0;
};

// Makes a reader over a whole text. Only the TCHAR factory takes an FString: from 5.6 on
// TJsonReaderFactory<UTF8CHAR>::Create takes an FUtf8String, so the portable call is this one.
template <class CharType = TCHAR>
class TJsonReaderFactory
{
public:
	// Creates the reader over the moved text; the requires clause keeps Create off factories of
	// any other character type.
	static TSharedRef<TJsonReader<TCHAR>> Create(FString&& JsonString) requires std::is_same_v<CharType, TCHAR>
	{
		return MakeShareable(new TJsonReader<TCHAR>(MoveTemp(JsonString)));
	}
};
