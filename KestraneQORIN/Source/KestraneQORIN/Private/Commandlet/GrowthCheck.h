#pragma once

#include "CoreMinimal.h"
#include "Baseline.h"
#include "Budgets.h"
#include "FullReportResult.h"
#include "GrowthLimits.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/JsonWriter.h"

// What this run is, held against what the baseline says it was.
struct FKestraneQORINRunProvenance
{
	FString Project;
	FString EngineVersion;
	FString Rhi;
	// Where the figures came from: "loaded" or "registry".
	FString Source;
};

enum class EKestraneQORINTextureChange : uint8
{
	New,
	Grown,
	Shrunk,
	Removed,
};

// One texture that differs between the runs, among the rows both list.
struct FKestraneQORINTextureChangeRow
{
	EKestraneQORINTextureChange Change = EKestraneQORINTextureChange::New;
	FString Path;
	// The baseline's side is empty for a new texture, this run's for a removed one.
	int64 BaselineBytes = 0;
	int32 BaselineSizeX = 0;
	int32 BaselineSizeY = 0;
	int64 CurrentBytes = 0;
	int32 CurrentSizeX = 0;
	int32 CurrentSizeY = 0;
	// This run's size less the baseline's, each as the reports print it, in hundredths of a MB.
	int64 DeltaHundredthsMB = 0;
};

enum class EKestraneQORINGrowthVerdict : uint8
{
	Held,
	Exceeded,
	// No baseline (-BaselineOptional), or a percent of a baseline total of 0.
	Skipped,
};

// One growth limit held against the comparison.
struct FKestraneQORINGrowthCheck
{
	EKestraneQORINGrowthLimit Limit = EKestraneQORINGrowthLimit::TextureMB;
	FKestraneQORINBudgetLimit Given;
	EKestraneQORINGrowthVerdict Verdict = EKestraneQORINGrowthVerdict::Held;
	// The growth held to the limit as a number, as printed (for AssetMB the largest one); unset
	// when there is none.
	TOptional<double> Figure;
	// "Growth exceeded: ..." lines; AssetMB has one per texture over its limit.
	TArray<FString> ExceededLines;
	FString SkippedReason;
};

enum class EKestraneQORINGrowthLineKind : uint8
{
	Log,
	Warning,
	Error,
};

// A line of the comparison, for the log and the report text alike.
struct FKestraneQORINGrowthLine
{
	EKestraneQORINGrowthLineKind Kind = EKestraneQORINGrowthLineKind::Log;
	FString Text;
};

// One provenance figure of both runs.
struct FKestraneQORINProvenanceField
{
	FString Name;
	// Unset when the baseline's export did not write it.
	TOptional<FString> Baseline;
	FString Current;
	bool bDiffers = false;
};

// The run held against its baseline.
struct FKestraneQORINGrowthResult
{
	// False when the limits were skipped for want of a baseline.
	bool bCompared = false;
	FString BaselinePath;
	int32 BaselineVersion = 0;
	FString BaselineTime;
	FString BaselineProject;
	// Rows of either run are compared at or above this size, the larger of the two thresholds.
	float ComparedMinSizeMB = 0.0f;

	int64 BaselineTotalBytes = 0;
	int64 CurrentTotalBytes = 0;
	// The totals and their difference as printed, in hundredths of a MB.
	int64 BaselineTotalHundredthsMB = 0;
	int64 CurrentTotalHundredthsMB = 0;
	int64 DeltaHundredthsMB = 0;
	// The growth in percent as printed; unset when the baseline's total prints as 0.00 MB.
	TOptional<double> DeltaPercent;

	int32 NumNew = 0;
	int32 NumGrown = 0;
	int32 NumShrunk = 0;
	int32 NumRemoved = 0;
	// Largest change first by absolute delta, equal ones by path.
	TArray<FKestraneQORINTextureChangeRow> Changes;
	TArray<FKestraneQORINProvenanceField> Provenance;
	// Each limit given, in the order of the limits.
	TArray<FKestraneQORINGrowthCheck> Checks;
	// The comparison's lines in order: what was compared, the provenance warnings, the growth, its
	// counts, the ten largest changes, then one error per exceeded limit (per texture for AssetMB).
	TArray<FKestraneQORINGrowthLine> Lines;

	bool IsExceeded() const;
};

// A JUnit test case of one growth limit (class name KestraneQORIN.Growth).
struct FKestraneQORINGrowthJUnitCase
{
	// The limit's name, e.g. "TextureMB".
	FString Name;
	// Empty when it held or was skipped; its failure's lines otherwise.
	TArray<FString> FailureLines;
	// Set when skipped, as the message of its <skipped/> element.
	FString SkippedMessage;
};

namespace KestraneQORIN
{
	// Compares the run's texture rows and total with the baseline's, as both reports print them
	// (two decimals of MB), and holds the growth to each limit given. Rows are matched by path
	// without regard to case, among those at or above the larger threshold; a moved texture is one
	// removed and one new. Current must hold every row at or above its threshold (the audit's
	// EKestraneQORINAuditRows::All), as the JSON export does.
	FKestraneQORINGrowthResult CompareWithBaseline(const FKestraneQORINBaseline& Baseline, const FKestraneQORINFullReportResult& Current,
	                                               const FKestraneQORINRunProvenance& Provenance, const FKestraneQORINGrowthLimits& Limits);

	// Every limit given, skipped for Reason (ReadBaseline's line for a missing optional baseline).
	FKestraneQORINGrowthResult SkipGrowthLimits(const FString& BaselinePath, const FString& Reason, const FKestraneQORINGrowthLimits& Limits);

	// The result's lines in LogKestraneQORIN at their verbosity.
	void LogGrowthLines(const FKestraneQORINGrowthResult& Result);

	// Writes "baseline": { ... } into the export's root object: the baseline's path, time and
	// project, both totals and the growth, the counts and every change, the provenance of both runs
	// and each limit with its verdict.
	void WriteBaselineJson(TJsonWriter<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>& Writer, const FKestraneQORINGrowthResult& Result);

	// One case per limit given: failing with its exceeded lines, or skipped with the reason.
	TArray<FKestraneQORINGrowthJUnitCase> MakeGrowthJUnitCases(const FKestraneQORINGrowthResult& Result);
} // namespace KestraneQORIN
