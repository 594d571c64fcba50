// KestraneQORINBenchmarks [google benchmark flags]
// KestraneQORINBenchmarks --peak-memory N [TextureAudit|TextureAuditAllRows|FullReport|FullReportAllRows|RegistryEstimate|LoadingAuditFromDisk]
// KestraneQORINBenchmarks --malloc-defaults [google benchmark flags]
#include "AuditBenchmarks.h"
#include "BenchmarkContent.h"
#include "BenchmarkSupport.h"
#include "PeakMemory.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

int main(int argc, char** argv)
{
	if (argc >= 3 && std::strcmp(argv[1], "--peak-memory") == 0)
	{
		// A mode of its own: the peak of one run is all it reads, so no suite may run before it.
		return KestraneQORINBench::RunPeakMemory(std::atoll(argv[2]), argc >= 4 ? argv[3] : "TextureAudit");
	}

	if (argc >= 2 && std::strcmp(argv[1], "--malloc-defaults") == 0)
	{
		argv[1] = argv[0];
		--argc;
		++argv;
	}
	else
	{
		// The engine's allocator keeps the pages it frees. glibc gives blocks of more than 32 MB
		// back to the kernel at once, so at a million rows every iteration would pay for faulting
		// fresh pages in again, which on this machine costs more than the formatting itself.
		mallopt(M_MMAP_MAX, 0);
		mallopt(M_TRIM_THRESHOLD, 1 << 30);
	}

	KestraneQORINBench::SetUpProject();
	KestraneQORINBench::RegisterSuites();
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	KestraneQORINBench::ResetContent();
	KestraneQORINBench::TearDownProject();
	return 0;
}
