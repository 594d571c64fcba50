#pragma once

#include "CoreMinimal.h"
#include "MaterialAuditResult.h"
#include "Misc/DateTime.h"
#include "TextureAuditResult.h"

// What became of the report file of a full report.
enum class EKestraneQORINReportFile : uint8
{
	// bWriteReportToFile was off, so none was written.
	NotWritten,
	Saved,
	// The save failed; the warning in the log names the path.
	Failed,
};

// What one full report measured and wrote, for callers that go on from it.
struct FKestraneQORINFullReportResult
{
	FKestraneQORINTextureAuditResult Textures;
	FKestraneQORINMaterialAuditResult Materials;
	// The reading of the clock that the report's time line shows.
	FDateTime Time;
	// Where the report file is (or would be) saved: Saved/KestraneQORIN/ and the report's name.
	FString ReportPath;
	EKestraneQORINReportFile ReportFile = EKestraneQORINReportFile::NotWritten;
};
