#include "BenchmarkSupport.h"

#include "Containers/StringConv.h"
#include "KestraneQORINSubsystem.h"
#include "Misc/DateTime.h"
#include "StandIn/LocalClock.h"
#include "StandIn/ProjectContext.h"
#include "UObject/UObjectGlobals.h"

#include <fstream>
#include <string>
#include <unistd.h>

namespace KestraneQORINBench
{
	namespace
	{
		// Returns the number after "Field:" on the first line that starts with it, so "VmRSS:
		// 51234 kB" gives 51234, since stoll stops at the unit. It returns -1 when no line matches
		// or the file cannot be opened.
		int64 ReadStatusKiB(const char* Field)
		{
			std::ifstream Status("/proc/self/status");
			std::string Line;
			const std::string Prefix = std::string(Field) + ":";
			while (std::getline(Status, Line))
			{
				if (Line.rfind(Prefix, 0) == 0)
				{
					return std::stoll(Line.substr(Prefix.size()));
				}
			}
			return -1;
		}
	} // namespace

	const std::filesystem::path& ProjectDir()
	{
		// The process id in the name keeps two benchmark processes from sharing a folder.
		static const std::filesystem::path Dir = std::filesystem::temp_directory_path() / ("KestraneQORINBenchmarks-" + std::to_string(getpid()));
		return Dir;
	}

	void SetUpProject()
	{
		std::filesystem::remove_all(ProjectDir());
		std::filesystem::create_directories(ProjectDir());
		StandIn::SetProjectDir(FString(StringConv::Utf8ToUtf16(ProjectDir().string())));
		StandIn::FreezeLocalTime(FDateTime(2026, 3, 14, 15, 9, 26));
	}

	void TearDownProject()
	{
		StandIn::ResetLocalClock();
		std::error_code Ignored;
		std::filesystem::remove_all(ProjectDir(), Ignored);
	}

	UKestraneQORINSubsystem* NewSubsystem()
	{
		return NewObject<UKestraneQORINSubsystem>();
	}

	int64 ReportUtf8Bytes(const UKestraneQORINSubsystem& Subsystem)
	{
		return (int64)StringConv::Utf16ToUtf8(Subsystem.ReportBuffer.GetStdView()).size();
	}

	void SetSuiteCounters(benchmark::State& State, int64 ItemsPerIteration, int64 BytesPerIteration)
	{
		State.SetItemsProcessed(State.iterations() * ItemsPerIteration);
		State.SetBytesProcessed(State.iterations() * BytesPerIteration);
		State.counters["ReportBytes"] = benchmark::Counter((double)BytesPerIteration, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
		State.SetComplexityN(State.range(0));
	}

	int64 ResidentKiB()
	{
		return ReadStatusKiB("VmRSS");
	}

	int64 PeakResidentKiB()
	{
		return ReadStatusKiB("VmHWM");
	}

	bool ResetPeakResident()
	{
		// Writing 5 to clear_refs asks Linux to reset VmHWM to the present VmRSS. The result
		// counts as a reset only if the peak then lies within 1024 KiB of resident.
		std::ofstream ClearRefs("/proc/self/clear_refs");
		ClearRefs << "5";
		ClearRefs.flush();
		return ClearRefs.good() && PeakResidentKiB() <= ResidentKiB() + 1024;
	}
} // namespace KestraneQORINBench
