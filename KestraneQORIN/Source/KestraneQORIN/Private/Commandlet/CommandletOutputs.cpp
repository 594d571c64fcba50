/*
 * Resolves where each export will be written and checks the run's outputs before anything is
 * written. GetExportPath gives the full path that the checks compare, and CheckOutputsDistinct and
 * CheckExportTargets both call it on the same options, so the paths they check are the paths those
 * options name. Each check logs one error line and returns false at the first problem it finds.
 */
#include "CommandletOutputs.h"

#include "Baseline.h"
#include "CommandLinePath.h"
#include "HAL/FileManager.h"
#include "KestraneQORINLog.h"
#include "Misc/Paths.h"

FString KestraneQORIN::GetExportPath(const FKestraneQORINExportOption& Export, EKestraneQORINExport Which, const FString& ReportPath)
{
	if (Export.Path.IsEmpty())
	{
		// No path of its own: the report's path takes the export's extension. For example,
		// "Saved/QORIN.txt" with the CSV export becomes "Saved/QORIN.csv", made full.
		return FPaths::ConvertRelativePathToFull(FPaths::ChangeExtension(ReportPath, GetExportExtension(Which)));
	}
	return MakeCommandLinePathFull(Export.Path);
}

bool KestraneQORIN::CheckOutputsDistinct(const FKestraneQORINCommandletOptions& Options, const FString& ReportPath)
{
	struct FOutput
	{
		FString Given;
		FString FullPath;
	};
	// Given is what the error line names: the option as typed, or "the text report" for the
	// report.
	TArray<FOutput> Outputs;
	if (!Options.bNoFile)
	{
		Outputs.Add({TEXT("the text report"), FPaths::ConvertRelativePathToFull(ReportPath)});
	}
	for (int32 Index = 0; Index < (int32)EKestraneQORINExport::Num; ++Index)
	{
		const FKestraneQORINExportOption& Export = Options.Exports[Index];
		if (Export.bWanted)
		{
			Outputs.Add({Export.Given, GetExportPath(Export, (EKestraneQORINExport)Index, ReportPath)});
		}
	}
	if (Options.Baseline.bWanted)
	{
		const FString BaselinePath = GetBaselineFullPath(Options.Baseline.Path);
		for (const FOutput& Output : Outputs)
		{
			// The baseline is checked before the outputs are checked against each other, so a run
			// whose export lands on the baseline gets the baseline's error line.
			if (Output.FullPath.Equals(BaselinePath, ESearchCase::IgnoreCase))
			{
				UE_LOG(LogKestraneQORIN, Error,
				       TEXT("Bad options: %s would write over %s, the baseline it is compared with (%s); keep the baseline apart and replace it only after a run that passed"),
				       *Output.Given, *Options.Baseline.Given, *BaselinePath);
				return false;
			}
		}
	}
	// Each output is compared with each earlier one, so with at most the report and three exports
	// this makes six comparisons. The error names the earlier output first.
	for (int32 Index = 0; Index < Outputs.Num(); ++Index)
	{
		for (int32 Earlier = 0; Earlier < Index; ++Earlier)
		{
			if (Outputs[Index].FullPath.Equals(Outputs[Earlier].FullPath, ESearchCase::IgnoreCase))
			{
				UE_LOG(LogKestraneQORIN, Error, TEXT("Bad options: %s and %s would write one file, %s"), *Outputs[Earlier].Given, *Outputs[Index].Given, *Outputs[Index].FullPath);
				return false;
			}
		}
	}
	return true;
}

bool KestraneQORIN::CheckExportTargets(const FKestraneQORINCommandletOptions& Options, const FString& ReportPath)
{
	for (int32 Index = 0; Index < (int32)EKestraneQORINExport::Num; ++Index)
	{
		const FKestraneQORINExportOption& Export = Options.Exports[Index];
		if (!Export.bWanted)
		{
			continue;
		}
		const FString Path = GetExportPath(Export, (EKestraneQORINExport)Index, ReportPath);
		// The test reads the option's own text, so "-Json=out/" is refused even when no folder
		// "out" exists yet.
		const bool bEndsInSeparator = Export.Path.EndsWith(TEXT("/")) || Export.Path.EndsWith(TEXT("\\"));
		if (bEndsInSeparator || IFileManager::Get().DirectoryExists(*Path))
		{
			FString Option = Export.Given;
			int32 Equals = INDEX_NONE;
			// The option's name alone, for the suggestion. For example, "-Csv=build/" gives
			// "-Csv".
			Option = Option.FindChar(TEXT('='), Equals) ? Option.Left(Equals) : Option;
			// For example, a path "build" that names an existing folder gives "build/", and the
			// line suggests "-Csv=build/QORIN.csv".
			const FString Folder = bEndsInSeparator ? Export.Path : Export.Path + TEXT("/");
			UE_LOG(LogKestraneQORIN, Error, TEXT("Bad option %s: %s is a folder; name a file in it, as in %s=%sQORIN%s"), *Export.Given, *Path, *Option, *Folder,
			       GetExportExtension((EKestraneQORINExport)Index));
			return false;
		}
		// Moved over, a device, a FIFO or a socket would be replaced by a file: under root,
		// -Json=/dev/stdout would take the runner's /dev/stdout away.
		const FFileStatData Stat = IFileManager::Get().GetStatData(*Path);
		// The test is true when something is at the path, it is not a folder, and the file manager
		// does not count it as a file.
		if (Stat.bIsValid && !Stat.bIsDirectory && !IFileManager::Get().FileExists(*Path))
		{
			UE_LOG(LogKestraneQORIN, Error, TEXT("Bad option %s: %s is not a regular file (a device, a FIFO or a socket), which the export would replace; name a file"),
			       *Export.Given, *Path);
			return false;
		}
	}
	return true;
}
