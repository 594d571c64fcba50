#include "CommandletOutputs.h"

#include "KestraneQORINLog.h"
#include "Misc/Paths.h"

FString KestraneQORIN::GetExportPath(const FKestraneQORINExportOption& Export, EKestraneQORINExport Which, const FString& ReportPath)
{
	if (Export.Path.IsEmpty())
	{
		return FPaths::ConvertRelativePathToFull(FPaths::ChangeExtension(ReportPath, GetExportExtension(Which)));
	}
	return FPaths::ConvertRelativePathToFull(FPaths::IsRelative(Export.Path) ? FPaths::ProjectDir() / Export.Path : Export.Path);
}

bool KestraneQORIN::CheckOutputsDistinct(const FKestraneQORINCommandletOptions& Options, const FString& ReportPath)
{
	struct FOutput
	{
		FString Given;
		FString FullPath;
	};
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
