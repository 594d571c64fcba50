#pragma once

// What every suite shares: the project folder the full report writes into, a frozen clock, a fresh
// subsystem, and how a suite states its sizes.
#include "CoreMinimal.h"

#include <benchmark/benchmark.h>
#include <filesystem>

class UKestraneQORINSubsystem;

namespace KestraneQORINBench
{
	// Record counts every suite runs over.
	inline constexpr int64 RecordCounts[] = {1000, 10000, 100000, 1000000};
	// Percent of the textures at or above the threshold, the second argument of the texture suites.
	inline constexpr int32 PercentsAtThreshold[] = {50, 100};

	// A temporary project folder, created once per process and removed at exit.
	const std::filesystem::path& ProjectDir();
	// Points the stand-in at ProjectDir and freezes the clock, so every full report of a run
	// writes, and overwrites, the same file.
	void SetUpProject();
	void TearDownProject();

	// A new subsystem with default settings; the caller deletes it.
	UKestraneQORINSubsystem* NewSubsystem();
	// The report text, as the file holds it, in bytes.
	int64 ReportUtf8Bytes(const UKestraneQORINSubsystem& Subsystem);

	// Items, bytes and the complexity size of one finished suite run.
	void SetSuiteCounters(benchmark::State& State, int64 ItemsPerIteration, int64 BytesPerIteration);

	// Resident and peak resident memory of the process, in KiB, from /proc/self/status.
	int64 ResidentKiB();
	int64 PeakResidentKiB();
	// Lowers the peak to the present resident size; false where the kernel does not allow it.
	bool ResetPeakResident();
} // namespace KestraneQORINBench
