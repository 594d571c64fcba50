/*
 * Registers automation tests through the engine's macros, then finds and runs them through
 * StandIn::FAutomationTestAccess to check how a run's outcome is decided and how name filters pick
 * tests. The tests near the top exist only to be run: their RunTest bodies make known assertion
 * failures, return values and log lines. The gtest cases below look each one up by full name, run
 * it and compare the result's success flag with its error, warning and info lines. The suppressing
 * subclass shows logged errors and warnings moving to infos while failed assertions still fail the
 * run.
 */
#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "Misc/AutomationTest.h"
#include "StandIn/AutomationTestRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogAutomationFrameworkTest, Log, All);

namespace
{
	// Editor context with the engine filter is what an editor runs under the default filters; each
	// Selection test below drops or adds one flag to fall outside it.
	constexpr EAutomationTestFlags EditorEngine = EAutomationTestFlags::EditorContext | EAutomationTestFlags::EngineFilter;

	// Returning true from both overrides turns logged errors and warnings into info lines that no
	// longer fail the run, as the expected results show.
	class FSuppressingTestBase : public FAutomationTestBase
	{
	public:
		FSuppressingTestBase(const FString& InName, const bool bInComplexTask)
		    : FAutomationTestBase(InName, bInComplexTask)
		{
		}
		virtual bool SuppressLogErrors() override { return true; }
		virtual bool SuppressLogWarnings() override { return true; }
	};

	// Converted to UTF-8 so gtest can compare and print them as std::string vectors.
	std::vector<std::string> ToUtf8(const TArray<FString>& Lines)
	{
		std::vector<std::string> Out;
		for (const FString& Line : Lines)
		{
			Out.push_back(StringConv::Utf16ToUtf8(Line.GetStdView()));
		}
		return Out;
	}
} // namespace

IMPLEMENT_SIMPLE_AUTOMATION_TEST(FFrameworkPasses, "StandInFramework.Outcome.Passes", EditorEngine)
bool FFrameworkPasses::RunTest(const FString& /*Parameters*/)
{
	TestEqual(TEXT("Count"), 3, 3);
	// Passes, so float equality here allows this small difference.
	TestEqual(TEXT("Size"), 1.00001f, 1.0f);
	TestTrue(TEXT("True"), true);
	return true;
}

IMPLEMENT_SIMPLE_AUTOMATION_TEST(FFrameworkFailsAnAssertion, "StandInFramework.Outcome.FailsAnAssertion", EditorEngine)
bool FFrameworkFailsAnAssertion::RunTest(const FString& /*Parameters*/)
{
	// Each of these four assertions fails and adds one error line, in call order, worded as the
	// expected results spell out.
	TestEqual(TEXT("Count"), 1, 2);
	TestEqualSensitive(TEXT("Header"), TEXT("Report"), TEXT("REPORT"));
	TestNotNull(TEXT("Object"), (const int32*)nullptr);
	TestFalse(TEXT("Flag"), true);
	// A test that goes on after a failed assertion and returns true still fails.
	return true;
}

IMPLEMENT_SIMPLE_AUTOMATION_TEST(FFrameworkReturnsFalse, "StandInFramework.Outcome.ReturnsFalse", EditorEngine)
bool FFrameworkReturnsFalse::RunTest(const FString& /*Parameters*/)
{
	return false;
}

IMPLEMENT_SIMPLE_AUTOMATION_TEST(FFrameworkLogsAnError, "StandInFramework.Outcome.LogsAnError", EditorEngine)
bool FFrameworkLogsAnError::RunTest(const FString& /*Parameters*/)
{
	// The error and the warning are recorded and the error alone fails the test; the Log line is
	// recorded in none of the three lists.
	UE_LOG(LogAutomationFrameworkTest, Error, TEXT("Package failed to load"));
	UE_LOG(LogAutomationFrameworkTest, Warning, TEXT("Texture has no mips"));
	UE_LOG(LogAutomationFrameworkTest, Log, TEXT("Loaded"));
	return true;
}

IMPLEMENT_CUSTOM_SIMPLE_AUTOMATION_TEST(FFrameworkLogsAnErrorSuppressed, FSuppressingTestBase, "StandInFramework.Outcome.SuppressedLogsAnError", EditorEngine)
bool FFrameworkLogsAnErrorSuppressed::RunTest(const FString& /*Parameters*/)
{
	UE_LOG(LogAutomationFrameworkTest, Error, TEXT("Package failed to load"));
	UE_LOG(LogAutomationFrameworkTest, Warning, TEXT("Texture has no mips"));
	return true;
}

IMPLEMENT_CUSTOM_SIMPLE_AUTOMATION_TEST(FFrameworkSuppressedStillFailsItsAssertions, FSuppressingTestBase, "StandInFramework.Outcome.SuppressedStillFailsItsAssertions",
                                        EditorEngine)
bool FFrameworkSuppressedStillFailsItsAssertions::RunTest(const FString& /*Parameters*/)
{
	UE_LOG(LogAutomationFrameworkTest, Error, TEXT("Package failed to load"));
	// The suppressed error becomes an info, but the failed assertion still makes the run fail.
	TestTrue(TEXT("Loaded"), false);
	return true;
}

// Not run by an editor under the default filters.
IMPLEMENT_SIMPLE_AUTOMATION_TEST(FFrameworkStress, "StandInFramework.Selection.Stress", EAutomationTestFlags::EditorContext | EAutomationTestFlags::StressFilter)
bool FFrameworkStress::RunTest(const FString& /*Parameters*/)
{
	return true;
}
IMPLEMENT_SIMPLE_AUTOMATION_TEST(FFrameworkClientOnly, "StandInFramework.Selection.ClientOnly", EAutomationTestFlags::ClientContext | EAutomationTestFlags::EngineFilter)
bool FFrameworkClientOnly::RunTest(const FString& /*Parameters*/)
{
	return true;
}
IMPLEMENT_SIMPLE_AUTOMATION_TEST(FFrameworkDisabled, "StandInFramework.Selection.Disabled", EditorEngine | EAutomationTestFlags::Disabled)
bool FFrameworkDisabled::RunTest(const FString& /*Parameters*/)
{
	return true;
}

TEST(AutomationTestFramework, OutcomeComesFromAssertionsReturnValueAndLoggedErrorsUnlessSuppressed)
{
	struct FCase
	{
		const char* FullName;
		bool bSucceeded;
		std::vector<std::string> Errors;
		std::vector<std::string> Warnings;
		std::vector<std::string> Infos;
	};
	const FCase Cases[] = {
	    {"StandInFramework.Outcome.Passes", true, {}, {}, {}},
	    {"StandInFramework.Outcome.FailsAnAssertion",
	     false,
	     {"Expected 'Count' to be 2, but it was 1.", "Expected 'Header' to be \"REPORT\", but it was \"Report\".", "Expected 'Object' to be not null.",
	      "Expected 'Flag' to be false."},
	     {},
	     {}},
	    {"StandInFramework.Outcome.ReturnsFalse", false, {}, {}, {}},
	    {"StandInFramework.Outcome.LogsAnError",
	     false,
	     {"LogAutomationFrameworkTest: Error: Package failed to load"},
	     {"LogAutomationFrameworkTest: Warning: Texture has no mips"},
	     {}},
	    {"StandInFramework.Outcome.SuppressedLogsAnError",
	     true,
	     {},
	     {},
	     {"LogAutomationFrameworkTest: Error: Package failed to load", "LogAutomationFrameworkTest: Warning: Texture has no mips"}},
	    {"StandInFramework.Outcome.SuppressedStillFailsItsAssertions", false, {"Expected 'Loaded' to be true."}, {}, {"LogAutomationFrameworkTest: Error: Package failed to load"}},
	};
	for (const FCase& Case : Cases)
	{
		// A full name is expected to match exactly one registered test.
		const TArray<FAutomationTestBase*> Found = StandIn::FAutomationTestAccess::FindTests(FString(Case.FullName));
		ASSERT_EQ(Found.Num(), 1) << Case.FullName;

		const StandIn::FAutomationTestResult Result = StandIn::FAutomationTestAccess::RunTest(*Found[0]);

		EXPECT_EQ(Result.bSucceeded, Case.bSucceeded) << Case.FullName;
		EXPECT_EQ(StringConv::Utf16ToUtf8(Result.FullName.GetStdView()), Case.FullName);
		EXPECT_EQ(ToUtf8(Result.Errors), Case.Errors) << Case.FullName;
		EXPECT_EQ(ToUtf8(Result.Warnings), Case.Warnings) << Case.FullName;
		EXPECT_EQ(ToUtf8(Result.Infos), Case.Infos) << Case.FullName;
	}
}

TEST(AutomationTestFramework, ARunStartsAfreshAndNamesTheTestByItsClass)
{
	// Running the same test twice checks that results do not carry over between runs.
	FAutomationTestBase& Test = *StandIn::FAutomationTestAccess::FindTests(TEXT("StandInFramework.Outcome.FailsAnAssertion"))[0];

	StandIn::FAutomationTestAccess::RunTest(Test);
	const StandIn::FAutomationTestResult Again = StandIn::FAutomationTestAccess::RunTest(Test);

	// Four errors, not eight: the second run starts from empty results.
	EXPECT_EQ(Again.Errors.Num(), 4);
	// TestName is the class the macro declared, not the dotted full name.
	EXPECT_EQ(StringConv::Utf16ToUtf8(Again.TestName.GetStdView()), "FFrameworkFailsAnAssertion");
}

TEST(AutomationTestFramework, FiltersMatchSubstringsIgnoringCaseSplitAtPlusAndOnlyTestsAnEditorRuns)
{
	struct FCase
	{
		const TCHAR* Filter;
		std::vector<std::string> FullNames;
	};
	// All three Selection tests are left out (stress filter, client-only context, disabled),
	// matching ignores case, '+' splits the filter with spaces around parts ignored, a test
	// matched twice is listed once, empty parts match nothing, and results do not follow the
	// filter's order.
	const FCase Cases[] = {
	    {TEXT("StandInFramework.Selection"), {}},
	    {TEXT("standinframework.outcome.SUPPRESSED"), {"StandInFramework.Outcome.SuppressedLogsAnError", "StandInFramework.Outcome.SuppressedStillFailsItsAssertions"}},
	    {TEXT("Outcome.ReturnsFalse + Outcome.Passes"), {"StandInFramework.Outcome.Passes", "StandInFramework.Outcome.ReturnsFalse"}},
	    {TEXT("Passes+Passes"), {"StandInFramework.Outcome.Passes"}},
	    {TEXT("NoSuchTest"), {}},
	    {TEXT("+"), {}},
	};
	for (const FCase& Case : Cases)
	{
		std::vector<std::string> Found;
		for (const FAutomationTestBase* Test : StandIn::FAutomationTestAccess::FindTests(Case.Filter))
		{
			Found.push_back(StringConv::Utf16ToUtf8(StandIn::FAutomationTestAccess::GetFullName(*Test).GetStdView()));
		}
		EXPECT_EQ(Found, Case.FullNames) << StringConv::Utf16ToUtf8(Case.Filter);
	}
}
