// Option parsing as commandlets do it: FParse, FCString and UCommandlet::ParseCommandLine.
#include "Commandlets/Commandlet.h"
#include "Misc/CString.h"
#include "Misc/Parse.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
	// Converts each code unit of the view to a char, which is enough for the ASCII streams and
	// values these tests print.
	std::string Utf8(const FString& Text)
	{
		return std::string(Text.GetStdView().begin(), Text.GetStdView().end());
	}
} // namespace

TEST(Parse, ValueFindsItsMatchOnlyAtAWordStartOutsideQuotesAndReadsTheValueAsTheEngineDoes)
{
	struct FCase
	{
		const TCHAR* Stream;
		const TCHAR* Match;
		bool bStopOnSeparator;
		bool bFound;
		const char* Value;
	};
	// "-XA=1 -A=2" gives 2 because the A= inside XA is not at a word start. "-A=1,2" stops at the
	// comma only when bStopOnSeparator is set. Matching "A" against "-A=4" yields "=4", because
	// the value starts right after the matched text.
	const FCase Cases[] = {
	    {TEXT("-MinSizeMB=4 -Json"), TEXT("MinSizeMB="), true, true, "4"},
	    {TEXT("-MinSizeMB=4"), TEXT("-MinSizeMB="), true, true, "4"},
	    {TEXT("-minsizemb=4"), TEXT("MinSizeMB="), true, true, "4"},
	    {TEXT("-MinSizeMB=4"), TEXT("SizeMB="), true, false, ""},
	    {TEXT("-XA=1 -A=2"), TEXT("A="), true, true, "2"},
	    {TEXT("-B=\"-A=1\""), TEXT("A="), true, false, ""},
	    {TEXT("-Path=\"a b, c\" -Next"), TEXT("Path="), true, true, "a b, c"},
	    {TEXT("-A= -B"), TEXT("A="), true, true, "-B"},
	    {TEXT("-A="), TEXT("A="), true, true, ""},
	    {TEXT("-A=1,2"), TEXT("A="), true, true, "1"},
	    {TEXT("-A=1,2"), TEXT("A="), false, true, "1,2"},
	    {TEXT("-A=f(x) -B"), TEXT("A="), true, true, "f(x"},
	    {TEXT("-A=f(x) -B"), TEXT("A="), false, true, "f(x)"},
	    {TEXT("-A=x\ty"), TEXT("A="), true, true, "x"},
	    {TEXT("-A=4"), TEXT("A"), true, true, "=4"},
	};
	for (const FCase& Case : Cases)
	{
		// Preset so the check below can see that a miss leaves Value as it was.
		FString Value(TEXT("unchanged"));
		const bool bFound = FParse::Value(Case.Stream, Case.Match, Value, Case.bStopOnSeparator);
		EXPECT_EQ(bFound, Case.bFound) << Utf8(Case.Stream) << " / " << Utf8(Case.Match);
		EXPECT_EQ(Utf8(Value), Case.bFound ? Case.Value : "unchanged") << Utf8(Case.Stream) << " / " << Utf8(Case.Match);
	}
}

TEST(Parse, ParamMatchesOnlyAWholeSwitch)
{
	struct FCase
	{
		const TCHAR* Stream;
		const TCHAR* Param;
		bool bExpected;
	};
	// A switch counts only after '-' or '/' and only if a separator or the end follows it. That
	// rejects -Json=out.json and -JsonMore, and a switch inside quotes is not seen.
	const FCase Cases[] = {
	    {TEXT("-Json -Csv"), TEXT("Csv"), true},       {TEXT("-json"), TEXT("Json"), true},        {TEXT("/Json"), TEXT("Json"), true},   {TEXT("-NoFile"), TEXT("-NoFile"), true},
	    {TEXT("-Json=out.json"), TEXT("Json"), false}, {TEXT("-JsonMore"), TEXT("Json"), false},   {TEXT("x-Json"), TEXT("Json"), false}, {TEXT("Json"), TEXT("Json"), false},
	    {TEXT("-A=\"-Json\""), TEXT("Json"), false},   {TEXT("-Other -Json"), TEXT("Json"), true},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FParse::Param(Case.Stream, Case.Param), Case.bExpected) << Utf8(Case.Stream) << " / " << Utf8(Case.Param);
	}
}

TEST(Parse, ParseCommandLineSplitsTokensAndSwitchesAsTheEngineDoes)
{
	// Words without a dash become tokens and dashed words become switches without their dash.
	const TCHAR* const CommandLine = TEXT("-run=Foo Word -EmptyValue= -QuotedValue=\"Value\" -Bar=\"Key=Value\" -Path=\"a b\" \"two words\" -Switch");

	// Key=Value switches stay whole, quotes and all.
	TArray<FString> Tokens;
	TArray<FString> Switches;
	UCommandlet::ParseCommandLine(CommandLine, Tokens, Switches);
	// The quoted token comes back without its quotes, unlike the quoted switch values.
	EXPECT_EQ(Tokens, (TArray<FString>{FString(TEXT("Word")), FString(TEXT("two words"))}));
	EXPECT_EQ(Switches, (TArray<FString>{FString(TEXT("run=Foo")), FString(TEXT("EmptyValue=")), FString(TEXT("QuotedValue=\"Value\"")), FString(TEXT("Bar=\"Key=Value\"")),
	                                     FString(TEXT("Path=\"a b\"")), FString(TEXT("Switch"))}));
}

TEST(Parse, CStringNumbersAndComparisons)
{
	struct FNumericCase
	{
		const TCHAR* Text;
		bool bNumeric;
	};
	// An empty string counts as numeric; an exponent, a leading space, a second dot and a comma do
	// not.
	const FNumericCase NumericCases[] = {
	    {TEXT("4"), true},    {TEXT("-1.5"), true}, {TEXT("+.5"), true},  {TEXT(""), true},     {TEXT("1.5.2"), false},
	    {TEXT("1e3"), false}, {TEXT(" 1"), false},  {TEXT("abc"), false}, {TEXT("1,5"), false},
	};
	for (const FNumericCase& Case : NumericCases)
	{
		EXPECT_EQ(FCString::IsNumeric(Case.Text), Case.bNumeric) << Utf8(Case.Text);
	}
	// -9000000000 lies outside the 32-bit range, so this shows that Atoi64 keeps all 64 bits.
	EXPECT_EQ(FCString::Atoi64(TEXT("-9000000000")), -9000000000LL);
	// Exact equality holds only if Atod yields the same double as the literal 0.1.
	EXPECT_EQ(FCString::Atod(TEXT("0.1")), 0.1);
	EXPECT_EQ(FCString::Stricmp(TEXT("MinSizeMB"), TEXT("minsizemb")), 0);
	// The comparison ignores case, so a sorts before B even though B has the lower code.
	EXPECT_LT(FCString::Stricmp(TEXT("a"), TEXT("B")), 0);
}

TEST(Commandlet, ConstructorSetsTheEnginesDefaultFlags)
{
	// An empty subclass is enough to run UCommandlet's constructor and read its defaults.
	struct FBare : UCommandlet
	{
	};
	FBare Commandlet;

	EXPECT_TRUE(Commandlet.IsServer);
	EXPECT_TRUE(Commandlet.IsClient);
	EXPECT_TRUE(Commandlet.IsEditor);
	EXPECT_TRUE(Commandlet.ShowErrorCount);
	EXPECT_TRUE(Commandlet.ShowProgress);
	EXPECT_FALSE(Commandlet.LogToConsole);
	EXPECT_FALSE(Commandlet.FastExit);
	EXPECT_FALSE(Commandlet.UseCommandletResultAsExitCode);
}
