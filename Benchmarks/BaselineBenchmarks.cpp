// Reading a baseline: an earlier run's JSON export of N texture rows, read and checked as the
// commandlet reads it before a run, with the peak memory the read takes above what was resident.
#include "Baseline.h"
#include "BenchmarkSupport.h"
#include "Containers/StringConv.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <string>

namespace
{
	// One export per row count, written once per process, laid out as the JSON export writes it
	// (about 230 bytes a row, so a million rows make a file of over 200 MB).
	const std::filesystem::path& BaselineFile(int64 NumRows)
	{
		static std::map<int64, std::filesystem::path> Files;
		std::filesystem::path& Path = Files[NumRows];
		if (!Path.empty())
		{
			return Path;
		}
		Path = KestraneQORINBench::ProjectDir() / ("Baseline" + std::to_string(NumRows) + ".json");
		std::ofstream Out(Path, std::ios::binary);
		int64 Total = 0;
		std::string Rows;
		char Row[512];
		for (int64 Index = 0; Index < NumRows; ++Index)
		{
			const int64 Bytes = 1048576 + (Index * 7919) % 20000000;
			Total += Bytes;
			const int Length =
			    std::snprintf(Row, sizeof(Row),
			                  "%s\n\t\t\t{\n\t\t\t\t\"path\": \"/Game/Textures/Set%03lld/T_Texture_%07lld_D.T_Texture_%07lld_D\",\n\t\t\t\t\"bytes\": %lld,\n\t\t\t\t\"sizeX\": "
			                  "2048,\n\t\t\t\t\"sizeY\": 2048,\n\t\t\t\t\"pixelFormat\": \"PF_DXT5\",\n\t\t\t\t\"lodGroup\": \"TEXTUREGROUP_World\",\n\t\t\t\t\"streaming\": "
			                  "true\n\t\t\t}",
			                  Index ? "," : "", (long long)(Index % 1000), (long long)Index, (long long)Index, (long long)Bytes);
			Rows.append(Row, (size_t)Length);
		}
		Out << "{\n\t\"version\": 1,\n\t\"project\": \"Bench\",\n\t\"time\": \"2026-03-14T15:09:26\",\n\t\"settings\": {\n\t\t\"textureAuditMinSizeMB\": 1,\n\t\t"
		       "\"textureAuditMaxEntries\": 0\n\t},\n\t\"textures\": {\n\t\t\"scanned\": "
		    << NumRows << ",\n\t\t\"totalBytes\": " << Total << ",\n\t\t\"atThreshold\": " << NumRows
		    << ",\n\t\t\"nonStreamingNonUI\": 0,\n\t\t\"loadFailures\": 0,\n\t\t\"rows\": [" << Rows
		    << "\n\t\t]\n\t},\n\t\"materials\": {\n\t\t\"scanned\": 0,\n\t\t\"expensive\": 0,\n\t\t\"loadFailures\": 0,\n\t\t\"rows\": []\n\t},\n\t\"budgets\": []\n}\n";
		return Path;
	}

	void BM_ReadBaseline(benchmark::State& State)
	{
		const int64 NumRows = State.range(0);
		const std::filesystem::path& Path = BaselineFile(NumRows);
		const int64 FileBytes = (int64)std::filesystem::file_size(Path);
		const FString GivenPath(StringConv::Utf8ToUtf16(Path.string()));
		int64 PeakAboveKiB = 0;
		bool bPeakMeasured = true;
		for (auto _ : State)
		{
			// What the last iteration freed goes back first, so each read starts from the same heap.
			State.PauseTiming();
			malloc_trim(0);
			const int64 BeforeKiB = KestraneQORINBench::ResidentKiB();
			bPeakMeasured = KestraneQORINBench::ResetPeakResident() && bPeakMeasured;
			State.ResumeTiming();

			FKestraneQORINBaseline Baseline;
			FString Line;
			const EKestraneQORINBaselineRead Read = KestraneQORIN::ReadBaseline(GivenPath, false, Baseline, Line);
			if (Read != EKestraneQORINBaselineRead::Read || Baseline.Rows.Num() != NumRows)
			{
				State.SkipWithError("the baseline was not read whole");
				return;
			}
			State.PauseTiming();
			const int64 PeakKiB = KestraneQORINBench::PeakResidentKiB() - BeforeKiB;
			// What the baseline holds once read: its rows, the text and the reader gone.
			malloc_trim(0);
			const int64 HeldKiB = KestraneQORINBench::ResidentKiB() - BeforeKiB;
			State.ResumeTiming();
			if (PeakKiB > PeakAboveKiB)
			{
				PeakAboveKiB = PeakKiB;
			}
			State.counters["HeldMB"] = (double)HeldKiB / 1024.0;
			benchmark::DoNotOptimize(Baseline.Rows.Num());
		}
		State.SetItemsProcessed(State.iterations() * NumRows);
		State.SetBytesProcessed(State.iterations() * FileBytes);
		State.SetComplexityN(NumRows);
		State.counters["FileMB"] = (double)FileBytes / 1048576.0;
		State.counters["PeakMB"] = bPeakMeasured ? (double)PeakAboveKiB / 1024.0 : -1.0;
		State.counters["PeakPerFileByte"] = bPeakMeasured ? (double)PeakAboveKiB * 1024.0 / (double)FileBytes : -1.0;
	}
} // namespace

BENCHMARK(BM_ReadBaseline)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
