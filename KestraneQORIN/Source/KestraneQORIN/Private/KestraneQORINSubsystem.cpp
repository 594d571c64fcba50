#include "KestraneQORINSubsystem.h"

#include "AssetAudits.h"
#include "FullReportRun.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformFileManager.h"
#include "KestraneQORINLog.h"
#include "Misc/DateTime.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "ReportFolder.h"
#include "ReportMegabytes.h"

DEFINE_LOG_CATEGORY(LogKestraneQORIN);

namespace
{
	// Saves the report text under Saved/KestraneQORIN/ as the report's file name, when enabled.
	EKestraneQORINReportFile SaveReportFile(const UKestraneQORINSubsystem& Subsystem)
	{
		if (!Subsystem.bWriteReportToFile || Subsystem.ReportBuffer.IsEmpty() || Subsystem.ReportFileName.IsEmpty())
		{
			return EKestraneQORINReportFile::NotWritten;
		}

		const FString Folder = KestraneQORIN::ReportFolder();
		IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
		if (!PlatformFile.DirectoryExists(*Folder))
		{
			// A folder that cannot be created makes the save below fail, which is reported there.
			PlatformFile.CreateDirectoryTree(*Folder);
		}

		const FString Path = Folder / Subsystem.ReportFileName;
		if (FFileHelper::SaveStringToFile(Subsystem.ReportBuffer, *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM, &IFileManager::Get(), 0))
		{
			UE_LOG(LogKestraneQORIN, Log, TEXT("Report saved to: %s"), *Path);
			return EKestraneQORINReportFile::Saved;
		}
		// A save that failed midway leaves a truncated file; remove it, so every file in the report
		// folder is a whole report.
		IFileManager::Get().Delete(*Path);
		UE_LOG(LogKestraneQORIN, Warning, TEXT("Failed to save report to: %s"), *Path);
		return EKestraneQORINReportFile::Failed;
	}

	// The texture section: its heading goes out before the scan, so a long scan shows which section
	// it belongs to.
	template <typename WriteLineType>
	FKestraneQORINTextureAuditResult WriteTextureAudit(const UKestraneQORINSubsystem& Subsystem, EKestraneQORINAuditRows Rows, WriteLineType&& WriteLine)
	{
		WriteLine(TEXT("--- Texture Audit ---"));
		FKestraneQORINTextureAuditResult Result = KestraneQORIN::AuditTextures(Subsystem.TextureAuditMinSizeMB, Subsystem.TextureAuditMaxEntries, Rows);

		WriteLine(FString::Printf(TEXT("Total textures scanned: %d"), Result.NumScanned));
		WriteLine(FString::Printf(TEXT("Total texture memory (estimated): %.2f MB"), KestraneQORIN::BytesToMB(Result.TotalBytes)));
		WriteLine(FString::Printf(TEXT("Textures >= %.2f MB: %d"), (double)Result.MinSizeMB, Result.NumAtThreshold));
		WriteLine(FString::Printf(TEXT("Non-streaming (non-UI) textures: %d (consider enabling streaming for large textures)"), Result.NumNonStreamingNonUI));
		WriteLine(TEXT(""));
		WriteLine(TEXT("Largest textures (actionable):"));

		const int32 NumRows = Result.NumListedRows();
		for (int32 Index = 0; Index < NumRows; ++Index)
		{
			const FKestraneQORINTextureRow& Row = Result.Rows[Index];
			WriteLine(FString::Printf(TEXT("  %.2f MB | %dx%d | %d | %s%s"), KestraneQORIN::BytesToMB(Row.Bytes), Row.SizeX, Row.SizeY, (int32)(uint8)Row.PixelFormat, *Row.Path,
			                          Row.bStreaming ? TEXT("") : TEXT(" [REC: enable streaming or reduce size]")));
		}

		WriteLine(TEXT(""));
		WriteLine(TEXT("Texture recommendations:"));
		WriteLine(TEXT("  - Use texture streaming for large world/level textures."));
		WriteLine(TEXT("  - Prefer BC/DXT compression for diffuse/normal where possible."));
		WriteLine(TEXT("  - Reduce resolution for distant or small-on-screen assets."));
		WriteLine(TEXT("  - Use texture LOD and mip maps; avoid NoMipmaps unless needed."));
		return Result;
	}

	template <typename WriteLineType>
	FKestraneQORINMaterialAuditResult WriteMaterialAudit(EKestraneQORINAuditRows Rows, WriteLineType&& WriteLine)
	{
		WriteLine(TEXT("--- Shader / Material Audit ---"));
		FKestraneQORINMaterialAuditResult Result = KestraneQORIN::AuditMaterials(Rows);

		WriteLine(FString::Printf(TEXT("Materials scanned: %d"), Result.NumScanned));
		WriteLine(FString::Printf(TEXT("Potentially complex / expensive: %d"), Result.NumExpensive));
		WriteLine(TEXT(""));
		WriteLine(TEXT("Shader/Material recommendations:"));
		WriteLine(TEXT("  - Prefer opaque materials; use masked/translucent only when needed."));
		WriteLine(TEXT("  - Reduce material instruction count; merge similar materials."));
		WriteLine(TEXT("  - Use material instances instead of full materials where possible."));
		WriteLine(TEXT("  - Disable two-sided where not needed to save overdraw."));
		WriteLine(TEXT("  - Use shader complexity view (Show > Shader Complexity) to find hotspots."));
		return Result;
	}
} // namespace

void UKestraneQORINSubsystem::LogToReport(const FString& Line)
{
	UE_LOG(LogKestraneQORIN, Log, TEXT("%s"), *Line);
	// The report text gets the line even when the log filters it out.
	ReportBuffer += Line;
	ReportBuffer += TEXT("\n");
}

void UKestraneQORINSubsystem::FlushReportToFile()
{
	SaveReportFile(*this);
}

void UKestraneQORINSubsystem::RunBottleneckReport()
{
	LogToReport(TEXT("--- Bottleneck & Solvable Problems Summary ---"));
	LogToReport(TEXT("Common bottlenecks and fixes:"));
	LogToReport(TEXT("  1) GPU-bound: Reduce draw calls (merge static meshes, LODs), simplify shaders, lower shadow/reflection quality."));
	LogToReport(TEXT("  2) CPU-bound: Reduce tick cost, use fewer dynamic lights, simplify physics/collision."));
	LogToReport(TEXT("  3) Memory: Downsize textures, enable streaming, reduce material/texture duplication."));
	LogToReport(TEXT("  4) Streaming: Ensure world textures are in streaming pools; avoid loading entire levels at once."));
	LogToReport(TEXT("  5) Shader compilation hitches: Use 'Precompile Shaders' or cook with -SkipShaderCompilation=false for target."));
	LogToReport(TEXT(""));
	LogToReport(TEXT("Use Unreal Insights / stat GPU / stat Game for live profiling."));
	LogToReport(TEXT("Kestrane QORIN reports are saved under Saved/KestraneQORIN/ when bWriteReportToFile is true."));
}

void UKestraneQORINSubsystem::RunTextureAudit()
{
	WriteTextureAudit(*this, EKestraneQORINAuditRows::Listed, [this](const FString& Line) { LogToReport(Line); });
}

void UKestraneQORINSubsystem::RunShaderMaterialAudit()
{
	WriteMaterialAudit(EKestraneQORINAuditRows::Listed, [this](const FString& Line) { LogToReport(Line); });
}

void UKestraneQORINSubsystem::RunFullOptimizationReport()
{
	FKestraneQORINFullReportRun::Run(*this, EKestraneQORINAuditRows::Listed);
}

FKestraneQORINFullReportResult FKestraneQORINFullReportRun::Run(UKestraneQORINSubsystem& Subsystem, EKestraneQORINAuditRows Rows)
{
	auto WriteLine = [&Subsystem](const FString& Line) { Subsystem.LogToReport(Line); };
	FKestraneQORINFullReportResult Result;

	Subsystem.ReportBuffer.Empty();
	Subsystem.ReportFileName = FString::Printf(TEXT("QORIN_Report_%s.txt"), *FDateTime::Now().ToString(TEXT("%Y%m%d_%H%M%S")));
	Result.ReportPath = KestraneQORIN::ReportFolder() / Subsystem.ReportFileName;

	WriteLine(TEXT("========== Kestrane QORIN - Full Optimization Report =========="));
	Result.Time = FDateTime::Now();
	WriteLine(Result.Time.ToString());
	WriteLine(TEXT(""));
	Result.Textures = WriteTextureAudit(Subsystem, Rows, WriteLine);
	WriteLine(TEXT(""));
	Result.Materials = WriteMaterialAudit(Rows, WriteLine);
	WriteLine(TEXT(""));
	Subsystem.RunBottleneckReport();
	WriteLine(TEXT(""));
	WriteLine(TEXT("========== End Report =========="));

	Result.ReportFile = SaveReportFile(Subsystem);
	return Result;
}
