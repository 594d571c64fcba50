#include "KestraneQORINCommandlet.h"

#include "AssetAudits.h"
#include "Baseline.h"
#include "Budgets.h"
#include "CommandletOptions.h"
#include "CommandletOutputs.h"
#include "CsvExport.h"
#include "Editor.h"
#include "ExportFile.h"
#include "GrowthCheck.h"
#include "HAL/PlatformTime.h"
#include "JsonExport.h"
#include "JUnitExport.h"
#include "KestraneQORINLog.h"
#include "KestraneQORINReport.h"
#include "KestraneQORINSubsystem.h"
#include "Misc/App.h"
#include "Misc/DateTime.h"
#include "Misc/Paths.h"
#include "ReportFolder.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// The exit codes a pipeline tells apart.
	constexpr int32 CommandletExitSuccess = 0;
	constexpr int32 CommandletExitFailed = 1;
	constexpr int32 CommandletExitRefused = 2;

	const TCHAR* const CommandletUsage = TEXT("UnrealEditor-Cmd <Project>.uproject -run=KestraneQORIN -AllowCommandletRendering -unattended [options]");

	enum class ECommandletOptionsRead : uint8
	{
		Run,
		Help,
		Refused,
	};

	// The command line, then the files it names: none may be another, nor the report this run
	// will save as ReportFileName.
	ECommandletOptionsRead ReadAndCheckCommandletOptions(const FString& Params, const FString& ReportFileName, FKestraneQORINCommandletOptions& Options)
	{
		if (!KestraneQORIN::ReadCommandletOptions(Params, Options))
		{
			return ECommandletOptionsRead::Refused;
		}
		if (Options.bHelp)
		{
			return ECommandletOptionsRead::Help;
		}
		const FString ReportPath = KestraneQORIN::ReportFolder() / ReportFileName;
		return (KestraneQORIN::CheckOutputsDistinct(Options, ReportPath) && KestraneQORIN::CheckExportTargets(Options, ReportPath)) ? ECommandletOptionsRead::Run
		                                                                                                                            : ECommandletOptionsRead::Refused;
	}

	void ShowCommandletHelp(const UCommandlet& Commandlet)
	{
		UE_LOG(LogKestraneQORIN, Display, TEXT("%s"), *Commandlet.HelpDescription);
		UE_LOG(LogKestraneQORIN, Display, TEXT("Usage: %s"), CommandletUsage);
		UE_LOG(LogKestraneQORIN, Display, TEXT("Options (names without regard to case; other switches are the engine's):"));
		for (const FString& Line : KestraneQORIN::DescribeCommandletOptions())
		{
			UE_LOG(LogKestraneQORIN, Display, TEXT("%s"), *Line);
		}
		UE_LOG(LogKestraneQORIN, Display,
		       TEXT("Exit codes: 0 every budget and growth limit holds; 1 a budget or growth limit is exceeded or a file could not be saved; 2 a bad option, a "
		            "baseline that cannot be read or no renderer (nothing is searched)."));
	}

	// Without a renderer the engine builds no texture data: every texture loaded would measure a few
	// bytes of its own and none would stream, so every figure would be wrong. Figures read from the
	// registry's tags load no texture.
	bool CanCommandletMeasure(const FKestraneQORINCommandletOptions& Options)
	{
		if (!Options.bFromRegistry && !FApp::CanEverRender())
		{
			UE_LOG(LogKestraneQORIN, Error,
			       TEXT("The Kestrane QORIN commandlet measures textures, which needs a renderer: add -AllowCommandletRendering and do not give -nullrhi (on a "
			            "machine without a GPU also add -warp on Windows with D3D12, or -AllowCPUDevices with Vulkan), or give -FromRegistry to estimate the "
			            "figures from the asset registry's tags."));
			return false;
		}
		if (!GEditor)
		{
			UE_LOG(LogKestraneQORIN, Error, TEXT("The Kestrane QORIN commandlet needs the editor: run it with UnrealEditor-Cmd."));
			return false;
		}
		return true;
	}

	// The subsystem's defaults, and what the command line gives instead; the editor's own subsystem
	// and its settings are left as they are.
	FKestraneQORINReportSettings CommandletReportSettings(const FKestraneQORINCommandletOptions& Options)
	{
		const UKestraneQORINSubsystem& Defaults = *GetDefault<UKestraneQORINSubsystem>();
		FKestraneQORINReportSettings Settings;
		Settings.TextureAuditMinSizeMB = Options.MinSizeMB.Get(Defaults.TextureAuditMinSizeMB);
		Settings.TextureAuditMaxEntries = Options.MaxEntries.Get(Defaults.TextureAuditMaxEntries);
		Settings.bWriteReportToFile = Defaults.bWriteReportToFile && !Options.bNoFile;
		Settings.TextureSource = Options.bFromRegistry ? EKestraneQORINTextureSource::Registry : EKestraneQORINTextureSource::Loaded;
		return Settings;
	}

	// -Baseline's file, read and checked before anything is searched: a refused one stops the run
	// with its error line, a missing optional one is a warning and its growth limits are skipped.
	EKestraneQORINBaselineRead ReadCommandletBaseline(const FKestraneQORINCommandletOptions& Options, FKestraneQORINBaseline& OutBaseline, FString& OutLine)
	{
		const EKestraneQORINBaselineRead Read = KestraneQORIN::ReadBaseline(Options.Baseline.Path, Options.bBaselineOptional, OutBaseline, OutLine);
		if (Read == EKestraneQORINBaselineRead::Refused)
		{
			UE_LOG(LogKestraneQORIN, Error, TEXT("%s"), *OutLine);
		}
		else if (Read == EKestraneQORINBaselineRead::MissingOptional)
		{
			UE_LOG(LogKestraneQORIN, Warning, TEXT("%s"), *OutLine);
		}
		return Read;
	}

	// Every budget given, in the order of the budgets: one error line for each exceeded one, then
	// the summary.
	TArray<FKestraneQORINBudgetCheck> CheckCommandletBudgets(const FKestraneQORINCommandletOptions& Options, const FKestraneQORINFullReportResult& Report)
	{
		TArray<FKestraneQORINBudgetCheck> Checks;
		int32 NumExceeded = 0;
		for (int32 Index = 0; Index < (int32)EKestraneQORINBudget::Num; ++Index)
		{
			if (!Options.Budgets[Index].IsSet())
			{
				continue;
			}
			const FKestraneQORINBudgetCheck& Check = Checks.Emplace_GetRef(KestraneQORIN::CheckBudget((EKestraneQORINBudget)Index, Options.Budgets[Index].GetValue(), Report));
			if (Check.bExceeded)
			{
				++NumExceeded;
				UE_LOG(LogKestraneQORIN, Error, TEXT("%s"), *KestraneQORIN::DescribeExceededBudget(Check));
			}
		}
		UE_LOG(LogKestraneQORIN, Log, TEXT("Budgets: %d checked, %d exceeded"), Checks.Num(), NumExceeded);
		return Checks;
	}

	// With a baseline the budgets and the growth are checked between the report's footer and its
	// save, so that the saved report carries the growth lines, as the log does: after its footer,
	// so that everything before them is still, byte for byte, the report the menu's full report
	// writes. Without a baseline the report is exactly that, and the budgets are checked after its
	// save, as they always were.
	class FKestraneQORINCommandletGrowthEpilogue final : public IKestraneQORINReportEpilogue
	{
	public:
		FKestraneQORINCommandletGrowthEpilogue(const FKestraneQORINCommandletOptions& InOptions, const FKestraneQORINBaseline& InBaseline, EKestraneQORINBaselineRead InRead,
		                                       const FString& InReadLine)
		    : Options(InOptions)
		    , Baseline(InBaseline)
		    , Read(InRead)
		    , ReadLine(InReadLine)
		{
		}

		virtual TArray<FString> WriteAfterFooter(const FKestraneQORINFullReportResult& Report) override
		{
			Budgets = CheckCommandletBudgets(Options, Report);
			TArray<FString> Lines;
			if (Read == EKestraneQORINBaselineRead::Read)
			{
				Growth = KestraneQORIN::CompareWithBaseline(Baseline, Report, KestraneQORIN::GetRunProvenance(Options.bFromRegistry), Options.GrowthLimits);
			}
			else
			{
				// Logged as a warning before the search; the report says it too.
				Growth = KestraneQORIN::SkipGrowthLimits(KestraneQORIN::GetBaselineFullPath(Options.Baseline.Path), ReadLine, Options.GrowthLimits);
				Lines.Add(ReadLine);
			}
			KestraneQORIN::LogGrowthLines(Growth);
			for (const FKestraneQORINGrowthLine& Line : Growth.Lines)
			{
				Lines.Add(Line.Text);
			}
			return Lines;
		}

		TArray<FKestraneQORINBudgetCheck> Budgets;
		FKestraneQORINGrowthResult Growth;

	private:
		const FKestraneQORINCommandletOptions& Options;
		const FKestraneQORINBaseline& Baseline;
		EKestraneQORINBaselineRead Read;
		FString ReadLine;
	};

	// The menu's full report on a registry searched in full; a report that could not be saved
	// adds its line to SaveFailures. An Epilogue's lines follow its footer.
	FKestraneQORINFullReportResult RunCommandletReport(const FKestraneQORINCommandletOptions& Options, const FString& ReportFileName, IKestraneQORINReportEpilogue* Epilogue,
	                                                   TArray<FString>& SaveFailures)
	{
		// In a commandlet the registry has gathered nothing by itself.
		KestraneQORIN::SearchAllAssetsAndWait();

		// The JSON, the CSV and the growth since a baseline want every row; the report and the JUnit
		// file only its own.
		const bool bEveryRow = Options.Exports[(int32)EKestraneQORINExport::Json].bWanted || Options.Exports[(int32)EKestraneQORINExport::Csv].bWanted || Options.Baseline.bWanted;
		FKestraneQORINFullReportResult Report =
		    KestraneQORIN::RunFullReport(CommandletReportSettings(Options), bEveryRow ? EKestraneQORINAuditRows::All : EKestraneQORINAuditRows::Listed, ReportFileName, Epilogue);
		// The report writer has logged its one line; the JUnit file repeats it.
		if (Report.ReportFile == EKestraneQORINReportFile::Failed)
		{
			SaveFailures.Add(FString::Printf(TEXT("Failed to save report to: %s"), *FPaths::ConvertRelativePathToFull(Report.ReportPath)));
		}
		return Report;
	}

	// Each export asked for, the JUnit file last since it says whether the others were saved; an
	// export that could not be saved adds its line to SaveFailures.
	void WriteCommandletExports(const FKestraneQORINCommandletOptions& Options, const FKestraneQORINFullReportResult& Report, const TArray<FKestraneQORINBudgetCheck>& Budgets,
	                            const FKestraneQORINGrowthResult* Growth, double StartSeconds, TArray<FString>& SaveFailures)
	{
		for (int32 Index = 0; Index < (int32)EKestraneQORINExport::Num; ++Index)
		{
			const FKestraneQORINExportOption& Export = Options.Exports[Index];
			if (!Export.bWanted)
			{
				continue;
			}
			FString Text;
			switch ((EKestraneQORINExport)Index)
			{
			case EKestraneQORINExport::Json:
				Text = KestraneQORIN::MakeReportJson(Report, Budgets, KestraneQORIN::GetRunProvenance(Options.bFromRegistry), Growth);
				break;
			case EKestraneQORINExport::Csv:
				Text = KestraneQORIN::MakeTextureRowsCsv(Report.Textures);
				break;
			case EKestraneQORINExport::JUnit:
				Text = KestraneQORIN::MakeReportJUnit(Report, Budgets, Growth ? KestraneQORIN::MakeGrowthJUnitCases(*Growth) : TArray<FKestraneQORINGrowthJUnitCase>(),
				                                      SaveFailures, FPlatformTime::Seconds() - StartSeconds);
				break;
			case EKestraneQORINExport::Num:
				break;
			}
			const FString Path = KestraneQORIN::GetExportPath(Export, (EKestraneQORINExport)Index, Report.ReportPath);
			if (!KestraneQORIN::SaveExportFile(Text, Path))
			{
				SaveFailures.Add(FString::Printf(TEXT("Failed to save export to: %s"), *Path));
			}
		}
	}
} // namespace

UKestraneQORINCommandlet::UKestraneQORINCommandlet()
{
	IsEditor = true;
	LogToConsole = true;
	// Its own summary line says how the budgets went; the engine's error count would repeat it.
	ShowErrorCount = false;
	// So the exit status is exactly 0, 1 or 2.
	UseCommandletResultAsExitCode = true;

	HelpDescription = TEXT("Runs the Kestrane QORIN full optimization report, checks budgets and exports the figures as JSON, CSV and JUnit XML.");
	HelpUsage = CommandletUsage;
	KestraneQORIN::GetCommandletOptionHelp(HelpParamNames, HelpParamDescriptions);
}

int32 UKestraneQORINCommandlet::Main(const FString& Params)
{
	const double StartSeconds = FPlatformTime::Seconds();
	// Named once, when the run starts: the outputs are checked against this very name before the
	// registry's search, which can take minutes, and the report is saved under it.
	const FString ReportFileName = KestraneQORIN::MakeReportFileName(FDateTime::Now());
	FKestraneQORINCommandletOptions Options;
	switch (ReadAndCheckCommandletOptions(Params, ReportFileName, Options))
	{
	case ECommandletOptionsRead::Help:
		ShowCommandletHelp(*this);
		return CommandletExitSuccess;
	case ECommandletOptionsRead::Refused:
		return CommandletExitRefused;
	case ECommandletOptionsRead::Run:
		break;
	}
	if (!CanCommandletMeasure(Options))
	{
		return CommandletExitRefused;
	}

	// Before the search, which can take minutes: a baseline that cannot be read is a slip.
	FKestraneQORINBaseline Baseline;
	FString BaselineLine;
	EKestraneQORINBaselineRead BaselineRead = EKestraneQORINBaselineRead::Read;
	if (Options.Baseline.bWanted)
	{
		BaselineRead = ReadCommandletBaseline(Options, Baseline, BaselineLine);
		if (BaselineRead == EKestraneQORINBaselineRead::Refused)
		{
			return CommandletExitRefused;
		}
	}

	TArray<FString> SaveFailures;
	FKestraneQORINCommandletGrowthEpilogue GrowthEpilogue(Options, Baseline, BaselineRead, BaselineLine);
	const FKestraneQORINFullReportResult Report = RunCommandletReport(Options, ReportFileName, Options.Baseline.bWanted ? &GrowthEpilogue : nullptr, SaveFailures);
	const TArray<FKestraneQORINBudgetCheck> Budgets = Options.Baseline.bWanted ? GrowthEpilogue.Budgets : CheckCommandletBudgets(Options, Report);
	const FKestraneQORINGrowthResult* Growth = Options.Baseline.bWanted ? &GrowthEpilogue.Growth : nullptr;
	WriteCommandletExports(Options, Report, Budgets, Growth, StartSeconds, SaveFailures);

	const bool bExceeded = Budgets.FindByPredicate([](const FKestraneQORINBudgetCheck& Check) { return Check.bExceeded; }) != nullptr || (Growth && Growth->IsExceeded());
	return (SaveFailures.Num() > 0 || bExceeded) ? CommandletExitFailed : CommandletExitSuccess;
}
