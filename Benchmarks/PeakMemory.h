#pragma once

#include "CoreMinimal.h"

namespace KestraneQORINBench
{
	// Builds NumRecords textures, runs the suite once (TextureAudit, TextureAuditAllRows, FullReport
	// or FullReportAllRows) and prints the resident memory of the content and the run's peak.
	int RunPeakMemory(int64 NumRecords, const char* Suite);
} // namespace KestraneQORINBench
