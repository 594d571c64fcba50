/*
 * A failed check prints to stderr and aborts. A failed ensure logs an error and is counted, once
 * per site per run, until ResetEnsureReports starts a new run.
 */
#include "Misc/AssertionMacros.h"

#include "Containers/StringConv.h"
#include "Logging/LogMacros.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

DEFINE_LOG_CATEGORY_STATIC(LogOutputDevice, Log, All);

namespace
{
	// Each site remembers the run it last reported in, so raising this value lets every site
	// report again.
	std::atomic<uint32> EnsureRun{1};
	std::atomic<int32> EnsureReports{0};
} // namespace

void FDebug::AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Message)
{
	std::fprintf(stderr, "Assertion failed: %s [File:%s] [Line: %d] %s\n", Expr, File, (int)Line, Message ? FTCHARToUTF8(Message).Get() : "");
	std::fflush(stderr);
	std::abort();
}

void FDebug::EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, uint32& SiteRun)
{
	const uint32 Run = EnsureRun.load();
	// This site has already reported in the current run, so the failure is neither logged nor
	// counted.
	if (SiteRun == Run)
	{
		return;
	}
	SiteRun = Run;
	++EnsureReports;
	UE_LOG(LogOutputDevice, Error, TEXT("Ensure condition failed: %s [File:%s] [Line: %d]"), *FString(Expr), *FString(File), Line);
}

void StandIn::ResetEnsureReports()
{
	++EnsureRun;
	EnsureReports = 0;
}

int32 StandIn::GetEnsureReportCount()
{
	return EnsureReports.load();
}
