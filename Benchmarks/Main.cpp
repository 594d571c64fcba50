// KestraneQORINBenchmarks [google benchmark flags]
// KestraneQORINBenchmarks --peak-memory N [TextureAudit|TextureAuditAllRows|FullReport|FullReportAllRows]
#include "AuditBenchmarks.h"
#include "BenchmarkContent.h"
#include "BenchmarkSupport.h"
#include "PeakMemory.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
	if (argc >= 3 && std::strcmp(argv[1], "--peak-memory") == 0)
	{
		// A mode of its own: the peak of one run is all it reads, so no suite may run before it.
		return KestraneQORINBench::RunPeakMemory(std::atoll(argv[2]), argc >= 4 ? argv[3] : "TextureAudit");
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
