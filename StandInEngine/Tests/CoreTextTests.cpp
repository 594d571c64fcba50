#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "Containers/StringConv.h"
#include "Misc/DateTime.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace
{
	// Turns an FString into a std::string so EXPECT_EQ can compare it with narrow literals and
	// print it readably; it relies on the same StringConv call the Utf8 test checks.
	std::string Utf8(const FString& S)
	{
		return StringConv::Utf16ToUtf8(S.GetStdView());
	}
} // namespace

TEST(Printf, FormatsTheDirectivesTheEngineCodeUses)
{
	// 1.005 has no exact binary form and is stored just below it, so %.2f gives 1.00, not 1.01; %%
	// prints one percent sign and uses no argument.
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%s|%d|%.2f|%%"), TEXT("abc"), -42, 1.005)), "abc|-42|1.00|%");
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%02i.%03i"), 7, 9)), "07.009");
	// %d is given an int64 here; 2^40 = 1099511627776 does not fit in 32 bits, so the expected
	// text shows the full value is printed.
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%d"), (int64)1 << 40)), "1099511627776");
	// 9.5367431640625e-07 is 1/1048576, so 4294967296 bytes becomes exactly 4096.0 and the text
	// has no rounding to absorb.
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%.2f MB"), 4294967296.0 * 9.5367431640625e-07)), "4096.00 MB");
	// A width pads to 5 characters, on the left by default and on the right with '-': "ab" becomes
	// three spaces then "ab".
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%5s|%-5s|"), TEXT("ab"), TEXT("cd"))), "   ab|cd   |");
}

TEST(Printf, ArgumentsAfterTheLastDirectiveAreIgnored)
{
	// Extra arguments are passed but never read: 8 leaves no trace, and a format with no
	// directives comes out unchanged.
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%d|"), 7, 8)), "7|");
	EXPECT_EQ(Utf8(FString::Printf(TEXT("none"), TEXT("unused"))), "none");
}

TEST(Printf, IntegerDirectivesTakeEnumsEnumAsByteAndPointers)
{
	// An unscoped enum on uint8, so Shade_Dark is 1 and converts to an integer implicitly.
	enum EShade : uint8
	{
		Shade_Light,
		Shade_Dark,
	};
	const int32 Target = 0;
	const void* Pointer = &Target;
	char Expected[32];
	// The expected hex is built with the C library's %llx from the same address, so the test does
	// not depend on where Target lives.
	std::snprintf(Expected, sizeof(Expected), "%llx", (unsigned long long)(uintptr_t)Pointer);

	// The TEnumAsByte wrapper and the plain enumerator both print as 1, under %d and %u alike.
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%d %u"), TEnumAsByte<EShade>(Shade_Dark), Shade_Dark)), "1 1");
	EXPECT_EQ(Utf8(FString::Printf(TEXT("%llx"), Pointer)), Expected);
}

TEST(Printf, StringArgumentsAreCopiedVerbatimEvenWhenTheyHoldDirectives)
{
	// The argument holds directives, a surrogate pair and a non-ASCII letter; %s must copy every
	// UTF-16 unit as it is, with no second round of formatting.
	const FString Hostile(u"%s %d %% \U0001F600 caf\u00e9");
	// Compared as UTF-16 views, not through Utf8, so any change to the units fails, not just a
	// change to their UTF-8 form.
	EXPECT_EQ(FString::Printf(TEXT("%s"), *Hostile).GetStdView(), Hostile.GetStdView());
}

TEST(Utf8, ConvertsPairsAndReplacesLoneSurrogates)
{
	struct FCase
	{
		std::u16string In;
		std::string Out;
	};
	// Valid text takes one to four UTF-8 bytes per character; a lone high surrogate, a lone low
	// surrogate and a high surrogate followed by 'a' each become U+FFFD (EF BF BD), and the
	// character after keeps its place. The last expected value is split into two literals because
	// an 'a' right after \xBD would be read as another hex digit.
	const FCase Cases[] = {
	    {u"plain", "plain"},
	    {u"caf\u00e9", "caf\xC3\xA9"},
	    {u"\u20AC", "\xE2\x82\xAC"},
	    {u"\U0001F600", "\xF0\x9F\x98\x80"},
	    {std::u16string(1, (char16_t)0xD800), "\xEF\xBF\xBD"},
	    {std::u16string(1, (char16_t)0xDC00) + u"x", "\xEF\xBF\xBDx"},
	    {std::u16string{(char16_t)0xD83D, u'a'}, "\xEF\xBF\xBD"
	                                             "a"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(StringConv::Utf16ToUtf8(Case.In), Case.Out);
	}
	// The reverse direction: four UTF-8 bytes give back the surrogate pair for the same character.
	EXPECT_EQ(StringConv::Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
	// C0 AF is an overlong two-byte form; each byte is rejected on its own and gets its own
	// U+FFFD.
	EXPECT_EQ(StringConv::Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD") << "overlong forms are rejected";
}

TEST(PathJoin, InsertsOneSlashUnlessTheLeftEndsWithASeparator)
{
	// The result has exactly one slash whether or not the left side already ends with one.
	EXPECT_EQ(Utf8(FString(TEXT("Saved/")) / TEXT("KestraneQORIN")), "Saved/KestraneQORIN");
	EXPECT_EQ(Utf8(FString(TEXT("Saved")) / TEXT("KestraneQORIN")), "Saved/KestraneQORIN");
	// A backslash also counts as a separator, so none is added after it.
	EXPECT_EQ(Utf8(FString(TEXT("C:\\Saved\\")) / TEXT("K")), "C:\\Saved\\K");
	// An empty left side gives the right side alone, with no leading slash.
	EXPECT_EQ(Utf8(FString() / TEXT("K")), "K");
}

TEST(FStringCompare, IgnoresCaseAsTheEngineDoes)
{
	EXPECT_TRUE(FString(TEXT("/Game/Tex")) == FString(TEXT("/game/TEX")));
	// Ordering ignores case too: "apple" sorts before "Banana" even though 'B' (66) has a lower
	// code than 'a' (97).
	EXPECT_TRUE(FString(TEXT("apple")) < FString(TEXT("Banana")));
	// Strings that compare equal must hash alike, so the hash ignores case as well; otherwise
	// FString keys in a TMap or TSet would miss.
	EXPECT_EQ(GetTypeHash(FString(TEXT("ABC"))), GetTypeHash(FString(TEXT("abc"))));
}

TEST(DateTime, FormatsDefaultAndCustomLayouts)
{
	const FDateTime Time(2026, 1, 2, 3, 4, 5, 6);
	// The default layout is year.month.day-hour.minute.second, so the 6 milliseconds are dropped.
	EXPECT_EQ(Utf8(Time.ToString()), "2026.01.02-03.04.05");
	EXPECT_EQ(Utf8(Time.ToString(TEXT("%Y%m%d_%H%M%S"))), "20260102_030405");
	// 2024 is a leap year, so 31 December is day 366; %y gives two digits, %h turns 23 into 11 and
	// %a gives pm, and %s gives milliseconds as three digits, 000 here.
	EXPECT_EQ(Utf8(FDateTime(2024, 12, 31, 23, 59, 59).ToString(TEXT("%D %y %h%a %s"))), "366 24 11pm 000");
	// 2000 is divisible by 400 and so is a leap year, which makes 29 February a valid date.
	EXPECT_EQ(FDateTime(2000, 2, 29).GetDay(), 29);
	FDateTime Parsed;
	ASSERT_TRUE(FDateTime::Parse(FString(TEXT("2026.01.02-03.04.05")), Parsed));
	// Parse reads the default layout back and matches a value built without milliseconds.
	EXPECT_EQ(Parsed, FDateTime(2026, 1, 2, 3, 4, 5));
	// 30 February is not a date, so Parse returns false instead of rolling over into March.
	EXPECT_FALSE(FDateTime::Parse(FString(TEXT("2026.02.30-03.04.05")), Parsed));
}
