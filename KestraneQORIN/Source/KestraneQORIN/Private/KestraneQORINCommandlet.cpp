#include "KestraneQORINCommandlet.h"

#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Editor.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformFileManager.h"
#include "KestraneQORINLog.h"
#include "KestraneQORINReport.h"
#include "KestraneQORINSubsystem.h"
#include "Misc/CString.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "ReportBudgets.h"
#include "ReportCsvExport.h"
#include "ReportJsonExport.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// The exit codes a pipeline tells apart.
	constexpr int32 ExitSuccess = 0;
	constexpr int32 ExitFailed = 1;
	constexpr int32 ExitBadOption = 2;

	// An export asked for: not at all, into the report folder, or to a path of its own.
	struct FExportOption
	{
		bool bWanted = false;
		FString Path;
	};

	struct FOptions
	{
		TOptional<float> MinSizeMB;
		TOptional<int32> MaxEntries;
		bool bNoFile = false;
		FExportOption Json;
		FExportOption Csv;
		TOptional<double> Budgets[(int32)EKestraneQORINBudget::Num];
	};

	// One switch of the command line as typed (without its dash), split at its first '='.
	struct FSwitch
	{
		FString Text;
		FString Name;
		FString Value;
		bool bHasValue = false;
	};

	FSwitch SplitSwitch(const FString& Text)
	{
		FSwitch Switch;
		Switch.Text = Text;
		int32 Equals = INDEX_NONE;
		if (!Text.FindChar(TEXT('='), Equals))
		{
			Switch.Name = Text;
			return Switch;
		}
		Switch.Name = Text.Left(Equals);
		Switch.Value = Text.Mid(Equals + 1);
		Switch.bHasValue = true;
		// Quotes around a value are the shell's, not the value's.
		if (Switch.Value.Len() > 0 && Switch.Value[0] == TEXT('"'))
		{
			Switch.Value = Switch.Value.Mid(1);
		}
		if (Switch.Value.Len() > 0 && Switch.Value[Switch.Value.Len() - 1] == TEXT('"'))
		{
			Switch.Value = Switch.Value.Left(Switch.Value.Len() - 1);
		}
		return Switch;
	}

	bool Rejected(const FSwitch& Switch, const TCHAR* Why)
	{
		UE_LOG(LogKestraneQORIN, Error, TEXT("Bad option -%s: %s"), *Switch.Text, Why);
		return false;
	}

	// Plain decimal numbers only, a sign, digits and at most one point: what a pipeline script
	// writes, and nothing the C library would read only in part.
	bool IsPlainNumber(const FString& Text)
	{
		bool bHasDigit = false;
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			bHasDigit = bHasDigit || (Text[Index] >= TEXT('0') && Text[Index] <= TEXT('9'));
		}
		return bHasDigit && FCString::IsNumeric(*Text);
	}

	bool IsWholeNumber(const FString& Text)
	{
		int32 Point = INDEX_NONE;
		return IsPlainNumber(Text) && !Text.FindChar(TEXT('.'), Point);
	}

	bool ReadBudget(const FSwitch& Switch, EKestraneQORINBudget Budget, FOptions& Options)
	{
		double Limit = 0.0;
		if (KestraneQORIN::IsMegabyteBudget(Budget))
		{
			if (!Switch.bHasValue || !IsPlainNumber(Switch.Value))
			{
				return Rejected(Switch, TEXT("the budget must be a number of megabytes"));
			}
			Limit = FCString::Atod(*Switch.Value);
		}
		else
		{
			if (!Switch.bHasValue || !IsWholeNumber(Switch.Value))
			{
				return Rejected(Switch, TEXT("the budget must be a whole number"));
			}
			const int64 Count = FCString::Atoi64(*Switch.Value);
			if (Count > 2147483647)
			{
				return Rejected(Switch, TEXT("the budget is too large"));
			}
			Limit = (double)Count;
		}
		if (Limit < 0.0)
		{
			return Rejected(Switch, TEXT("a budget cannot be negative"));
		}
		Options.Budgets[(int32)Budget] = Limit;
		return true;
	}

	bool ReadExport(const FSwitch& Switch, FExportOption& Export)
	{
		if (Switch.bHasValue && Switch.Value.IsEmpty())
		{
			return Rejected(Switch, TEXT("the path is empty"));
		}
		Export.bWanted = true;
		Export.Path = Switch.Value;
		return true;
	}

	// One switch; those the commandlet does not know belong to the engine and are left alone.
	bool ReadSwitch(const FSwitch& Switch, FOptions& Options)
	{
		const FString& Name = Switch.Name;
		if (Name.StartsWith(TEXT("Budget")))
		{
			EKestraneQORINBudget Budget;
			if (!KestraneQORIN::FindBudget(Name.Mid(6), Budget))
			{
				return Rejected(Switch, TEXT("no such budget (TextureMB, LargestTextureMB, LargeTextures, NonStreaming, ExpensiveMaterials)"));
			}
			return ReadBudget(Switch, Budget, Options);
		}
		if (Name == TEXT("MinSizeMB"))
		{
			if (!Switch.bHasValue || !IsPlainNumber(Switch.Value))
			{
				return Rejected(Switch, TEXT("the size must be a number of megabytes"));
			}
			// Clamped as the details panel clamps the setting.
			const double MinSizeMB = FCString::Atod(*Switch.Value);
			Options.MinSizeMB = (float)(MinSizeMB < 0.01 ? 0.01 : MinSizeMB > 100.0 ? 100.0 : MinSizeMB);
			return true;
		}
		if (Name == TEXT("MaxEntries"))
		{
			if (!Switch.bHasValue || !IsWholeNumber(Switch.Value))
			{
				return Rejected(Switch, TEXT("the number of entries must be a whole number"));
			}
			const int64 MaxEntries = FCString::Atoi64(*Switch.Value);
			Options.MaxEntries = (int32)(MaxEntries < 0 ? 0 : MaxEntries > 5000 ? 5000 : MaxEntries);
			return true;
		}
		if (Name == TEXT("NoFile"))
		{
			if (Switch.bHasValue)
			{
				return Rejected(Switch, TEXT("it takes no value"));
			}
			Options.bNoFile = true;
			return true;
		}
		if (Name == TEXT("Json"))
		{
			return ReadExport(Switch, Options.Json);
		}
		if (Name == TEXT("Csv"))
		{
			return ReadExport(Switch, Options.Csv);
		}
		return true;
	}

	// In command-line order; the first bad option ends the reading.
	bool ReadOptions(const FString& Params, FOptions& Options)
	{
		TArray<FString> Tokens;
		TArray<FString> Switches;
		UCommandlet::ParseCommandLine(*Params, Tokens, Switches);
		for (const FString& Switch : Switches)
		{
			if (!ReadSwitch(SplitSwitch(Switch), Options))
			{
				return false;
			}
		}
		return true;
	}

	bool IsAbsolutePath(const FString& Path)
	{
		return Path.StartsWith(TEXT("/")) || Path.StartsWith(TEXT("\\")) || (Path.Len() >= 2 && Path[1] == TEXT(':'));
	}

	// Beside the report, named as it is, unless the option names a path; a relative one is the
	// project folder's.
	FString ExportPath(const FExportOption& Export, const FKestraneQORINFullReportResult& Report, const TCHAR* Extension)
	{
		if (!Export.Path.IsEmpty())
		{
			return IsAbsolutePath(Export.Path) ? Export.Path : FPaths::ProjectDir() / Export.Path;
		}
		const FString& ReportPath = Report.ReportPath;
		const int32 ExtensionStart = ReportPath.EndsWith(TEXT(".txt")) ? ReportPath.Len() - 4 : ReportPath.Len();
		return ReportPath.Left(ExtensionStart) + Extension;
	}

	bool SaveExport(const FString& Text, const FString& Path)
	{
		int32 LastSlash = INDEX_NONE;
		int32 LastBackslash = INDEX_NONE;
		Path.FindLastChar(TEXT('/'), LastSlash);
		Path.FindLastChar(TEXT('\\'), LastBackslash);
		const int32 FolderEnd = LastSlash > LastBackslash ? LastSlash : LastBackslash;
		if (FolderEnd > 0)
		{
			// A folder that cannot be created makes the save fail, which is reported below.
			FPlatformFileManager::Get().GetPlatformFile().CreateDirectoryTree(*Path.Left(FolderEnd));
		}
		if (!FFileHelper::SaveStringToFile(Text, *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM, &IFileManager::Get(), 0))
		{
			IFileManager::Get().Delete(*Path);
			UE_LOG(LogKestraneQORIN, Error, TEXT("Failed to save export to: %s"), *Path);
			return false;
		}
		UE_LOG(LogKestraneQORIN, Log, TEXT("Export saved to: %s"), *Path);
		return true;
	}

	// The subsystem's defaults, and what the command line gives instead; the editor's own subsystem
	// and its settings are left as they are.
	FKestraneQORINReportSettings CommandletReportSettings(const FOptions& Options)
	{
		const UKestraneQORINSubsystem& Defaults = *GetDefault<UKestraneQORINSubsystem>();
		FKestraneQORINReportSettings Settings;
		Settings.TextureAuditMinSizeMB = Options.MinSizeMB.Get(Defaults.TextureAuditMinSizeMB);
		Settings.TextureAuditMaxEntries = Options.MaxEntries.Get(Defaults.TextureAuditMaxEntries);
		Settings.bWriteReportToFile = Defaults.bWriteReportToFile && !Options.bNoFile;
		return Settings;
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

	HelpDescription = TEXT("Runs the Kestrane QORIN full optimization report, checks budgets and exports the figures as JSON and CSV.");
	HelpUsage = TEXT("<Project>.uproject -run=KestraneQORIN [-MinSizeMB=F] [-MaxEntries=N] [-NoFile] [-Json[=PATH]] [-Csv[=PATH]] [-BudgetTextureMB=F] "
	                 "[-BudgetLargestTextureMB=F] [-BudgetLargeTextures=N] [-BudgetNonStreaming=N] [-BudgetExpensiveMaterials=N]");
}

int32 UKestraneQORINCommandlet::Main(const FString& Params)
{
	FOptions Options;
	if (!ReadOptions(Params, Options))
	{
		return ExitBadOption;
	}

	if (!GEditor)
	{
		UE_LOG(LogKestraneQORIN, Error, TEXT("The Kestrane QORIN commandlet needs the editor: run it with UnrealEditor-Cmd."));
		return ExitFailed;
	}

	// In a commandlet the registry has gathered nothing by itself.
	FModuleManager::Get().LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get().SearchAllAssets(true);

	const bool bExports = Options.Json.bWanted || Options.Csv.bWanted;
	const FKestraneQORINFullReportResult Report =
	    KestraneQORIN::RunFullReport(CommandletReportSettings(Options), bExports ? EKestraneQORINAuditRows::All : EKestraneQORINAuditRows::Listed);
	bool bFailed = false;
	if (Report.ReportFile == EKestraneQORINReportFile::Failed)
	{
		UE_LOG(LogKestraneQORIN, Error, TEXT("Failed to save report to: %s"), *Report.ReportPath);
		bFailed = true;
	}

	TArray<FKestraneQORINBudgetCheck> Budgets;
	int32 NumExceeded = 0;
	for (int32 Index = 0; Index < (int32)EKestraneQORINBudget::Num; ++Index)
	{
		if (!Options.Budgets[Index].IsSet())
		{
			continue;
		}
		const FKestraneQORINBudgetCheck& Check = Budgets.Emplace_GetRef(KestraneQORIN::CheckBudget((EKestraneQORINBudget)Index, Options.Budgets[Index].GetValue(), Report));
		if (Check.bExceeded)
		{
			++NumExceeded;
			UE_LOG(LogKestraneQORIN, Error, TEXT("%s"), *KestraneQORIN::DescribeExceededBudget(Check));
		}
	}
	UE_LOG(LogKestraneQORIN, Log, TEXT("Budgets: %d checked, %d exceeded"), Budgets.Num(), NumExceeded);

	if (Options.Json.bWanted && !SaveExport(KestraneQORIN::MakeReportJson(Report, Budgets), ExportPath(Options.Json, Report, TEXT(".json"))))
	{
		bFailed = true;
	}
	if (Options.Csv.bWanted && !SaveExport(KestraneQORIN::MakeTextureRowsCsv(Report.Textures), ExportPath(Options.Csv, Report, TEXT(".csv"))))
	{
		bFailed = true;
	}
	return (bFailed || NumExceeded > 0) ? ExitFailed : ExitSuccess;
}
