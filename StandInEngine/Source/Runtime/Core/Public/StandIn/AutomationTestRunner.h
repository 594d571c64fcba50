#pragma once

// Stand-in only: what the engine's automation controller and worker do with the registered tests,
// reduced to one process: find the tests a filter names and run them one after the other.
#include "Misc/AutomationTest.h"

namespace StandIn
{
	struct FAutomationTestResult
	{
		// The name the test registered under (its class name) and its full, dotted name.
		FString TestName;
		FString FullName;
		bool bSucceeded = false;
		TArray<FString> Errors;
		TArray<FString> Warnings;
		TArray<FString> Infos;
	};

	struct CORE_API FAutomationTestAccess
	{
		// Every test registered now that an editor would run under the default filters (editor
		// context; smoke, engine, product or perf filter; not disabled), sorted by full name.
		static TArray<FAutomationTestBase*> GetRunnableTests();

		// The runnable tests whose full name contains one of the '+'-separated parts of the filter,
		// ignoring case, as the editor's "Automation RunTests" command matches them.
		static TArray<FAutomationTestBase*> FindTests(const FString& Filter);

		static FString GetFullName(const FAutomationTestBase& Test);

		// Runs the test once: it fails when RunTest returns false, when an assertion failed, or when
		// an error was logged while it ran and the test does not suppress logged errors.
		static FAutomationTestResult RunTest(FAutomationTestBase& Test);
	};
} // namespace StandIn
