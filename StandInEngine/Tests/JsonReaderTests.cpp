// The JSON reader as the engine's reads: tokens, numbers as doubles, its error texts and where it
// stops; and FFileHelper::LoadFileToString's decoding, which is what the reader is given.
#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "Misc/FileHelper.h"
#include "Serialization/JsonReader.h"
#include "TestSupport/ScratchFolder.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
	// One scratch folder serves the whole file; the file-loading test asks FreshFolderIn for its
	// "Load" subfolder under it.
	const FScratchFolder Scratch("StandInJsonReaderTests");

	// Converts UTF-16 text to UTF-8 so the expectations can be plain char literals and failures
	// print readably.
	std::string Utf8(const FString& Text)
	{
		return StringConv::Utf16ToUtf8(Text.GetStdView());
	}

	// Every token until ReadNext returns false, as "Notation[:identifier][=value]", and the error.
	struct FReadAll
	{
		// One entry per ReadNext that returned true, in reading order.
		std::vector<std::string> Tokens;
		// The reader's error message after the loop, or empty when reading ended without error.
		std::string Error;
		// Counts Error notations, so a test can check that a failure is reported exactly once
		// before reading stops.
		int32 NumErrorNotations = 0;
	};

	FReadAll ReadAll(const char* Text)
	{
		// The reader takes an FString, so the UTF-8 test text is widened to UTF-16 first.
		TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(FString(StringConv::Utf8ToUtf16(Text)));
		FReadAll Out;
		EJsonNotation Notation;
		int32 Guard = 0;
		// ReadNext runs before the guard, so at most 99,999 tokens are kept; the guard ends the
		// loop even if the reader never returns false.
		while (Reader->ReadNext(Notation) && ++Guard < 100000)
		{
			std::string Token;
			switch (Notation)
			{
			case EJsonNotation::ObjectStart:
				Token = "{";
				break;
			case EJsonNotation::ObjectEnd:
				Token = "}";
				break;
			case EJsonNotation::ArrayStart:
				Token = "[";
				break;
			case EJsonNotation::ArrayEnd:
				Token = "]";
				break;
			case EJsonNotation::String:
				Token = "s=" + Utf8(Reader->GetValueAsString());
				break;
			case EJsonNotation::Number:
				// %.17g gives enough digits to round-trip any double, so 9007199254740993 shows as
				// the nearest double, 9007199254740992, and infinity and NaN print as inf and nan.
				Token = "n=" + Utf8(FString::Printf(TEXT("%.17g"), Reader->GetValueAsNumber()));
				break;
			case EJsonNotation::Boolean:
				// Only the notation is recorded, not true or false, so the tests check that a
				// keyword was recognised rather than its value.
				Token = "b";
				break;
			case EJsonNotation::Null:
				Token = "null";
				break;
			case EJsonNotation::Error:
				++Out.NumErrorNotations;
				Token = "error";
				break;
			}
			// Only object members carry a name; array elements come back with an empty identifier,
			// so "s=x" below has no prefix.
			if (!Reader->GetIdentifier().IsEmpty())
			{
				Token = Utf8(Reader->GetIdentifier()) + ":" + Token;
			}
			Out.Tokens.push_back(Token);
		}
		Out.Error = Utf8(Reader->GetErrorMessage());
		return Out;
	}
} // namespace

TEST(JsonReader, ReportsEachTokenWithItsMemberName)
{
	const FReadAll Read = ReadAll("{\"a\": 1, \"b\": [\"x\", {\"c\": null}], \"d\": true}");

	// The name sits on the opening token of a member's array or object ("b:["), and the matching
	// close token carries none.
	EXPECT_EQ(Read.Tokens, (std::vector<std::string>{"{", "a:n=1", "b:[", "s=x", "{", "c:null", "}", "]", "d:b", "}"}));
	EXPECT_EQ(Read.Error, "");
}

TEST(JsonReader, ReadsNumbersAsDoublesInTheStrictGrammar)
{
	struct FCase
	{
		const char* Number;
		const char* Expected;
	};
	const FCase Cases[] = {
	    {"0", "n=0"},       {"-12.5e2", "n=-1250"}, {"9007199254740993", "n=9007199254740992"}, // beyond 2^53 a double is not exact
	    {"1e400", "n=inf"}, {"NaN", "n=nan"},       {"-NaN", "n=nan"},
	    {"01", "error"},    {"1.", "error"},        {".5", "error"},
	    {"1e", "error"},    {"+1", "error"},
	};
	for (const FCase& Case : Cases)
	{
		// Each number is wrapped in an array because a bare top-level value is an error; Tokens[1]
		// is then the element or the error.
		const FReadAll Read = ReadAll((std::string("[") + Case.Number + "]").c_str());
		ASSERT_GE(Read.Tokens.size(), 2u) << Case.Number;
		std::string Got = Read.Tokens[1];
		// Some platforms print a NaN with its sign bit set as "-nan", so both spellings are folded
		// into one.
		if (Got == "n=-nan")
		{
			Got = "n=nan";
		}
		EXPECT_EQ(Got, Case.Expected) << Case.Number;
		if (std::string(Case.Expected) == "error")
		{
			// A malformed number may be rejected by either of two checks, so either message is
			// accepted.
			EXPECT_TRUE(Read.Error.starts_with("Poorly formed Json Number Token.") || Read.Error.starts_with("Invalid Json Token.")) << Case.Number << ": " << Read.Error;
		}
	}
}

TEST(JsonReader, GivesTheEnginesErrorTextWithLineAndCharacterOnceThenStops)
{
	struct FCase
	{
		const char* Text;
		const char* Error;
	};
	// Empty input reports a null stream at Ch 0, and trailing spaces, tabs and newlines after a
	// complete document are not an error, as the last case shows.
	const FCase Cases[] = {
	    {"", "Null Stream Line: 1 Ch: 0"},
	    {"{\"a\": 1", "Improperly formatted. Line: 1 Ch: 7"},
	    {"{\"a\": 1}\n x", "Unexpected additional input found. Line: 2 Ch: 1"},
	    {"\"a\"", "Open Curly or Square Brace token expected, but not found. Line: 1 Ch: 3"},
	    {"{\"a\": 1 \"b\": 2}", "Comma token expected, but not found. Line: 1 Ch: 11"},
	    {"{\"a\": 1,}", "String token expected, but not found. Line: 1 Ch: 9"},
	    {"{\"a\" 1}", "Colon token expected, but not found. Line: 1 Ch: 6"},
	    {"{a: 1}", "Invalid Json Token. Check that your member names have quotes around them! Line: 1 Ch: 2"},
	    {"[1,]", "Invalid Json Token. Line: 1 Ch: 4"},
	    {"[\"abc", "String Token Abruptly Ended. Line: 1 Ch: 5"},
	    {"[\"\\u12G4\"]", "Invalid Hexadecimal digit parsed. Line: 1 Ch: 7"},
	    {"[\"\\q\"]", "Bad Json escaped char. Line: 1 Ch: 4"},
	    {"[1]   \n\t ", ""},
	};
	for (const FCase& Case : Cases)
	{
		const FReadAll Read = ReadAll(Case.Text);
		EXPECT_EQ(Read.Error, Case.Error) << Case.Text;
		// Any failure yields exactly one Error notation, after which ReadNext returns false; clean
		// input yields none.
		EXPECT_EQ(Read.NumErrorNotations, Read.Error.empty() ? 0 : 1) << Case.Text;
	}
}

TEST(JsonReader, MatchesKeywordsWithoutRegardToCase)
{
	// "True", "FALSE" and "Null" are all accepted, because keywords are matched whatever their
	// case.
	EXPECT_EQ(ReadAll("[True, FALSE, Null]").Tokens, (std::vector<std::string>{"[", "b", "b", "null", "]"}));
}

TEST(JsonReader, ReportsARepeatedMemberEachTime)
{
	// The reader has no view of the object: which one counts is its caller's choice.
	EXPECT_EQ(ReadAll("{\"a\": 1, \"A\": 2}").Tokens, (std::vector<std::string>{"{", "a:n=1", "A:n=2", "}"}));
}

TEST(JsonReader, ReadsNestingOfAnyDepthWithoutRecursion)
{
	// This depth gives 400,000 tokens, more than ReadAll's guard allows, so the test runs its own
	// loop.
	const int32 Depth = 200000;
	FString Text;
	for (int32 Index = 0; Index < Depth; ++Index)
	{
		Text += TEXT("[");
	}
	for (int32 Index = 0; Index < Depth; ++Index)
	{
		Text += TEXT("]");
	}
	TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(MoveTemp(Text));
	EJsonNotation Notation;
	int32 NumTokens = 0;
	while (Reader->ReadNext(Notation))
	{
		// ASSERT stops the test at the first error instead of reading on through the rest of the
		// text.
		ASSERT_NE(Notation, EJsonNotation::Error);
		++NumTokens;
	}
	EXPECT_EQ(NumTokens, 2 * Depth);
	EXPECT_TRUE(Reader->GetErrorMessage().IsEmpty());
}

TEST(JsonReader, DecodesEscapesAndKeepsOtherCharactersAsTheyAre)
{
	const FReadAll Read = ReadAll("[\"a\\\"\\\\\\/\\n\\u00e9\\ud83d\\ude00 \xc3\xa9\"]");
	EXPECT_EQ(Read.Tokens[1], "s=a\"\\/\n\xc3\xa9\xf0\x9f\x98\x80 \xc3\xa9");
}

TEST(LoadFileToString, DecodesByTheByteOrderMarkAndTurnsInvalidUtf8IntoQuestionMarks)
{
	const std::filesystem::path Dir = FreshFolderIn(Scratch, "Load");
	struct FCase
	{
		std::string Bytes;
		std::u16string Expected;
	};
	const FCase Cases[] = {
	    {"plain \xc3\xa9", u"plain \u00e9"},
	    {"\xEF\xBB\xBFwith bom", u"with bom"},
	    {"bad \xff\xfe byte \xc3", u"bad ?? byte ?"},
	    {std::string("\xFF\xFE"
	                 "a\0b\0",
	                 6),
	     u"ab"},
	    {std::string("\xFE\xFF\0a\0b", 6), u"ab"},
	    // An odd size is not UTF-16, whatever its first bytes.
	    {std::string("\xFF\xFE"
	                 "a",
	                 3),
	     u"??a"},
	    {"", u""},
	};
	int32 Index = 0;
	for (const FCase& Case : Cases)
	{
		const std::filesystem::path Path = Dir / ("f" + std::to_string(Index++) + ".txt");
		std::ofstream(Path, std::ios::binary) << Case.Bytes;
		// The text starts as "old" to show that loading replaces it rather than appending; the
		// empty file must leave "".
		FString Text(TEXT("old"));
		EXPECT_TRUE(FFileHelper::LoadFileToString(Text, *FString(StringConv::Utf8ToUtf16(Path.string()))));
		EXPECT_EQ(Text.GetStdString(), Case.Expected) << Index;
	}
	FString Missing;
	// A missing file makes LoadFileToString return false.
	EXPECT_FALSE(FFileHelper::LoadFileToString(Missing, *FString(StringConv::Utf8ToUtf16((Dir / "none.json").string()))));
}
