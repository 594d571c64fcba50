// Peak memory of one audit against the memory the content takes by itself.
#include "PeakMemory.h"

#include "BenchmarkContent.h"
#include "BenchmarkSupport.h"
#include "KestraneQORINSubsystem.h"
#include "RegistryEstimateBenchmarks.h"

#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <sys/resource.h>

namespace KestraneQORINBench
{
	namespace
	{
		// ru_maxrss is in KiB on Linux and cannot be reset, so it covers the whole process,
		// building included, and is printed only beside VmHWM.
		int64 MaxRssKiB()
		{
			rusage Usage{};
			getrusage(RUSAGE_SELF, &Usage);
			return (int64)Usage.ru_maxrss;
		}
	} // namespace

	// Returns 2 for an unknown suite name, 1 when the peak could not be reset, and 0 otherwise.
	// Registry suites are handed off before any project setup.
	int RunPeakMemory(int64 NumRecords, const char* Suite)
	{
		if (IsRegistryPeakMemorySuite(Suite))
		{
			return RunRegistryPeakMemory(NumRecords, Suite);
		}
		const bool bTextureAudit = std::strcmp(Suite, "TextureAudit") == 0;
		const bool bTextureAuditAllRows = std::strcmp(Suite, "TextureAuditAllRows") == 0;
		const bool bFullReport = std::strcmp(Suite, "FullReport") == 0;
		const bool bFullReportAllRows = std::strcmp(Suite, "FullReportAllRows") == 0;
		if (!bTextureAudit && !bTextureAuditAllRows && !bFullReport && !bFullReportAllRows)
		{
			std::fprintf(stderr, "unknown suite %s: TextureAudit, TextureAuditAllRows, FullReport, FullReportAllRows, RegistryEstimate or LoadingAuditFromDisk\n", Suite);
			return 2;
		}

		SetUpProject();
		UKestraneQORINSubsystem* Subsystem = NewSubsystem();
		// 0 keeps a row for every texture at the threshold, as the AllRows benchmarks do, and 100
		// caps the list.
		Subsystem->TextureAuditMaxEntries = (bTextureAuditAllRows || bFullReportAllRows) ? 0 : 100;

		// Heap left over from start-up or from building would count as content, so it goes back
		// to the system before each reading.
		malloc_trim(0);
		const int64 BeforeKiB = ResidentKiB();
		// Every texture at the threshold: the most entries, the longest report.
		UseContent(EContentKind::Textures, NumRecords, 100);
		malloc_trim(0);
		const int64 ContentKiB = ResidentKiB();
		// Read before the reset, so the peak the build reached is reported apart from the run's.
		const int64 BuildPeakKiB = PeakResidentKiB();
		const bool bPeakReset = ResetPeakResident();

		if (bTextureAudit || bTextureAuditAllRows)
		{
			Subsystem->RunTextureAudit();
		}
		else
		{
			Subsystem->RunFullOptimizationReport();
		}

		const int64 PeakKiB = PeakResidentKiB();
		// With 200000 KiB before, 900000 KiB with content and a peak of 1100000 KiB, the content
		// alone is 700000 and the peak above start is 900000, so the ratio printed is about 1.29.
		const int64 ContentOnlyKiB = ContentKiB - BeforeKiB;
		const int64 PeakAboveStartKiB = PeakKiB - BeforeKiB;
		std::printf("suite                      %s\n", Suite);
		std::printf("records                    %lld\n", (long long)NumRecords);
		std::printf("resident before content    %lld KiB\n", (long long)BeforeKiB);
		std::printf("resident with content      %lld KiB (content alone %lld KiB)\n", (long long)ContentKiB, (long long)ContentOnlyKiB);
		std::printf("peak while building        %lld KiB\n", (long long)BuildPeakKiB);
		std::printf("peak reset before the run  %s\n", bPeakReset ? "yes" : "no (peak below may be the build's)");
		std::printf("peak during the run        %lld KiB (getrusage max RSS %lld KiB)\n", (long long)PeakKiB, (long long)MaxRssKiB());
		std::printf("run above content          %lld KiB\n", (long long)(PeakKiB - ContentKiB));
		// No content growth, for example with zero records, prints 0 instead of dividing by zero.
		std::printf("peak / content             %.2f\n", ContentOnlyKiB > 0 ? (double)PeakAboveStartKiB / (double)ContentOnlyKiB : 0.0);

		delete Subsystem;
		ResetContent();
		TearDownProject();
		return bPeakReset ? 0 : 1;
	}
} // namespace KestraneQORINBench
