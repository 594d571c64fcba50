#pragma once

#include "CoreMinimal.h"

namespace KestraneQORINBench
{
	// RegistryEstimate or LoadingAuditFromDisk: the peak-memory suites of a project whose packages
	// are on disk.
	bool IsRegistryPeakMemorySuite(const char* Suite);
	// Builds NumRecords textures on disk, runs the estimate from their tags or the loading audit
	// once, and prints the resident memory of the content, the run's peak and what stays after it.
	int RunRegistryPeakMemory(int64 NumRecords, const char* Suite);
} // namespace KestraneQORINBench
