#pragma once

#include "CoreMinimal.h"
#include "AssetAudits.h"
#include "FullReportResult.h"

class UKestraneQORINSubsystem;

// The full report as RunFullOptimizationReport writes it, for callers in this module that need what
// the audits measured as well: the lines, the report text and the file are the same, and the
// result comes back instead of being dropped.
class FKestraneQORINFullReportRun
{
public:
	// Rows All also keeps every texture row at or above the threshold and every material row,
	// which the report itself never prints.
	static FKestraneQORINFullReportResult Run(UKestraneQORINSubsystem& Subsystem, EKestraneQORINAuditRows Rows);
};
