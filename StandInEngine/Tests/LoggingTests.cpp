/*
 * Checks that log categories filter messages at run time, using a counting output device attached
 * to GLog, and checks how a console log line is formatted.
 */
#include "CoreMinimal.h"
#include "Misc/OutputDeviceRedirector.h"
#include "StandIn/LogCategories.h"

#include <gtest/gtest.h>

// LogStandInTest defaults to Log with everything compiled in; the second category also defaults to
// Log but is compiled only up to Warning.
DEFINE_LOG_CATEGORY_STATIC(LogStandInTest, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogStandInCompiledOut, Log, Warning);

namespace
{
	struct FCount : FOutputDevice
	{
		int32 Messages = 0;
		// Counts every line that reaches this device, whatever its verbosity.
		virtual void Serialize(const TCHAR*, ELogVerbosity::Type, const FName&) override { ++Messages; }
	};
} // namespace

TEST(Logging, CategoryVerbosityFiltersAtRunTimeAndIsFoundByName)
{
	FCount Count;
	GLog->AddOutputDevice(&Count);
	FLogCategoryBase* Category = StandIn::FindLogCategory(FName(TEXT("LogStandInTest")));
	ASSERT_EQ(Category, &LogStandInTest);

	UE_LOG(LogStandInTest, Log, TEXT("shown"));
	UE_LOG(LogStandInTest, Verbose, TEXT("hidden by default"));
	Category->SetVerbosity(ELogVerbosity::NoLogging);
	UE_LOG(LogStandInTest, Error, TEXT("hidden when off"));
	Category->SetVerbosity(ELogVerbosity::Log);
	UE_LOG(LogStandInCompiledOut, Log, TEXT("compiled out"));
	LogStandInCompiledOut.SetVerbosity(ELogVerbosity::VeryVerbose);

	// Detached before the checks, because Count is a local that GLog must not keep using.
	GLog->RemoveOutputDevice(&Count);
	// Only "shown" passes: Verbose is above the default, NoLogging blocks even Error, and the Log
	// line is compiled out.
	EXPECT_EQ(Count.Messages, 1);
	EXPECT_EQ(LogStandInCompiledOut.GetVerbosity(), ELogVerbosity::Warning) << "never above what was compiled in";
}

TEST(Logging, ConsoleFormLeavesOutLogVerbosity)
{
	// At Log verbosity the line is only category and message; other levels insert their name, such
	// as "Warning: ".
	EXPECT_EQ(FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Log, FName(TEXT("LogX")), TEXT("")).GetStdView(), u"LogX: ");
	EXPECT_EQ(FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Warning, FName(TEXT("LogX")), TEXT("m")).GetStdView(), u"LogX: Warning: m");
}
