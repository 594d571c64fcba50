#pragma once

#include "CoreMinimal.h"
#include "Budgets.h"
#include "GrowthLimits.h"

// The files a run can export beside its report, in the order they are written.
enum class EKestraneQORINExport : uint8
{
	Json,
	Csv,
	// Written last: it says whether the others were saved.
	JUnit,
	Num,
};

// An export as the command line asks for it.
struct FKestraneQORINExportOption
{
	bool bWanted = false;
	// The option's path without its quotes; empty for the report's name with the export's extension.
	FString Path;
	// The option as typed, for an error line.
	FString Given;
};

// -Baseline=PATH: the JSON export of an earlier run.
struct FKestraneQORINBaselineOption
{
	bool bWanted = false;
	// Without its quotes; relative to the project folder when relative.
	FString Path;
	// The option as typed, for an error line.
	FString Given;
};

// What the command line asks of one run; settings it does not give keep the subsystem's defaults.
struct FKestraneQORINCommandletOptions
{
	bool bHelp = false;
	TOptional<float> MinSizeMB;
	TOptional<int32> MaxEntries;
	bool bNoFile = false;
	// Texture figures from the asset registry's tags: no texture is loaded, so no renderer is needed.
	bool bFromRegistry = false;
	FKestraneQORINExportOption Exports[(int32)EKestraneQORINExport::Num];
	TOptional<FKestraneQORINBudgetLimit> Budgets[(int32)EKestraneQORINBudget::Num];
	FKestraneQORINBaselineOption Baseline;
	// A missing baseline file is a warning and the growth limits are skipped.
	bool bBaselineOptional = false;
	// Each only with a baseline: megabytes, or a percent for TexturePercent.
	FKestraneQORINGrowthLimits GrowthLimits;
};

namespace KestraneQORIN
{
	// Reads the commandlet's command line against the option table. -help (or -?) anywhere asks for
	// the help alone. Refused, with one error line naming it and, for a slip, the right spelling: an
	// argument that is not a switch (but for a bare "...Commandlet" token); a budget's name without
	// "Budget"; a switch that is the start of one of ours, or one of ours and more, or within two
	// letters of one (three for names of six letters or more); an option given twice; a value of the
	// wrong kind, negative (-0 too) or out of its range; a value holding a quote (the engine's
	// command line would have joined the options after it into that value); a growth limit or
	// -BaselineOptional without -Baseline. Switches that are nowhere near ours belong to the engine
	// and pass. False when refused.
	bool ReadCommandletOptions(const FString& Params, FKestraneQORINCommandletOptions& OutOptions);

	// The option table as -help shows it, one line each, and as the engine's help fields hold it.
	TArray<FString> DescribeCommandletOptions();
	void GetCommandletOptionHelp(TArray<FString>& OutNames, TArray<FString>& OutDescriptions);

	// With its dot: ".json".
	const TCHAR* GetExportExtension(EKestraneQORINExport Export);
} // namespace KestraneQORIN
