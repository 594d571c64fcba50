#include "KestraneQORINSubsystem.h"

#include "HAL/FileManager.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/DateTime.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

DEFINE_LOG_CATEGORY_STATIC(LogKestraneQORIN, Log, All);

void UKestraneQORINSubsystem::LogToReport(const FString& Line)
{
	UE_LOG(LogKestraneQORIN, Log, TEXT("%s"), *Line);
	// The report text gets the line even when the log filters it out.
	ReportBuffer += Line;
	ReportBuffer += TEXT("\n");
}

void UKestraneQORINSubsystem::FlushReportToFile()
{
	if (!bWriteReportToFile || ReportBuffer.IsEmpty() || ReportFileName.IsEmpty())
	{
		return;
	}

	const FString Folder = FPaths::ProjectSavedDir() / TEXT("KestraneQORIN");
	IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
	if (!PlatformFile.DirectoryExists(*Folder))
	{
		// A folder that cannot be created makes the save below fail, which is reported there.
		PlatformFile.CreateDirectoryTree(*Folder);
	}

	const FString Path = Folder / ReportFileName;
	if (FFileHelper::SaveStringToFile(ReportBuffer, *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM, &IFileManager::Get(), 0))
	{
		UE_LOG(LogKestraneQORIN, Log, TEXT("Report saved to: %s"), *Path);
	}
	else
	{
		UE_LOG(LogKestraneQORIN, Warning, TEXT("Failed to save report to: %s"), *Path);
	}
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
}

void UKestraneQORINSubsystem::RunShaderMaterialAudit()
{
}

void UKestraneQORINSubsystem::RunFullOptimizationReport()
{
	ReportBuffer.Empty();
	ReportFileName = FString::Printf(TEXT("QORIN_Report_%s.txt"), *FDateTime::Now().ToString(TEXT("%Y%m%d_%H%M%S")));

	LogToReport(TEXT("========== Kestrane QORIN - Full Optimization Report =========="));
	LogToReport(FDateTime::Now().ToString());
	LogToReport(TEXT(""));
	RunTextureAudit();
	LogToReport(TEXT(""));
	RunShaderMaterialAudit();
	LogToReport(TEXT(""));
	RunBottleneckReport();
	LogToReport(TEXT(""));
	LogToReport(TEXT("========== End Report =========="));

	FlushReportToFile();
}
