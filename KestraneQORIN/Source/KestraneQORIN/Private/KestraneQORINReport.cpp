/*
 * Builds the optimisation report as lines pushed one at a time through a line sink, so the same
 * section writers serve the subsystem's running report and a caller's own text. WriteFullReport
 * writes the header, a time line, the texture, material and bottleneck sections and the footer in
 * that order, and returns the sections' figures. RunFullReport gives it a sink that logs each line
 * and appends it to a local text, appends any epilogue lines without logging them, and hands the
 * text to SaveReportFile. SaveReportFile creates the report folder when needed and deletes a file
 * whose save failed.
 */
#include "KestraneQORINReport.h"

#include "HAL/FileManager.h"
#include "HAL/PlatformFileManager.h"
#include "KestraneQORINLog.h"
#include "Misc/DateTime.h"
#include "Misc/FileHelper.h"
#include "RegistryTextureEstimate.h"
#include "ReportFolder.h"
#include "ReportMegabytes.h"

// The line is logged first and then appended, so the text always ends with a line feed; a caller
// that appends by hand must add its own.
void KestraneQORIN::WriteReportLine(FString& ReportText, const FString& Line)
{
	// Passing the line as an argument to "%s" keeps a percent sign in it from being read as a
	// format directive.
	UE_LOG(LogKestraneQORIN, Log, TEXT("%s"), *Line);
	// The report text gets the line even when the log filters it out.
	ReportText += Line;
	ReportText += TEXT("\n");
}

FString KestraneQORIN::MakeReportFileName(const FDateTime& Time)
{
	// The time is zero-padded year, month and day, an underscore, then 24-hour hour, minute and
	// second, so names sort in start order. Two reports started in the same second get the same
	// name.
	return FString::Printf(TEXT("QORIN_Report_%s.txt"), *Time.ToString(TEXT("%Y%m%d_%H%M%S")));
}

void KestraneQORIN::WarnIfAssetRegistryIsDiscovering()
{
	// A report started before the registry has gathered the whole project lists only part of it.
	if (IsAssetRegistryDiscovering())
	{
		UE_LOG(LogKestraneQORIN, Warning, TEXT("The asset registry is still discovering assets; this report may be incomplete."));
	}
}

FKestraneQORINTextureAuditResult KestraneQORIN::WriteTextureSection(const FKestraneQORINReportSettings& Settings, EKestraneQORINAuditRows Rows, IKestraneQORINReportLineSink& Sink)
{
	Sink.WriteLine(TEXT("--- Texture Audit ---"));
	// Any source other than Registry falls through to the loading audit.
	const bool bFromRegistry = Settings.TextureSource == EKestraneQORINTextureSource::Registry;
	if (bFromRegistry)
	{
		Sink.WriteLine(TEXT("Figures estimated from asset registry tags; no texture was loaded."));
	}
	// Both audits take the same threshold, cap and row choice and fill the same result type, so
	// every line below is written the same way whichever one ran.
	FKestraneQORINTextureAuditResult Result = bFromRegistry ? EstimateTexturesFromRegistry(Settings.TextureAuditMinSizeMB, Settings.TextureAuditMaxEntries, Rows)
	                                                        : AuditTextures(Settings.TextureAuditMinSizeMB, Settings.TextureAuditMaxEntries, Rows);

	Sink.WriteLine(FString::Printf(TEXT("Total textures scanned: %d"), Result.NumScanned));
	Sink.WriteLine(FString::Printf(TEXT("Total texture memory (estimated): %.2f MB"), BytesToMB(Result.TotalBytes)));
	Sink.WriteLine(FString::Printf(TEXT("Textures >= %.2f MB: %d"), (double)Result.MinSizeMB, Result.NumAtThreshold));
	Sink.WriteLine(FString::Printf(TEXT("Non-streaming (non-UI) textures: %d (consider enabling streaming for large textures)"), Result.NumNonStreamingNonUI));
	// Only a project with virtual textures gets the line, so one without them reads as it always has.
	if (Result.NumVirtual > 0)
	{
		Sink.WriteLine(FString::Printf(TEXT("Virtual textures: %d (%.2f MB at full residency; they use the virtual texture pool, not the memory above)"), Result.NumVirtual,
		                               BytesToMB(Result.VirtualFullResidencyBytes)));
	}
	if (Result.NumWithoutUsableTags > 0)
	{
		Sink.WriteLine(FString::Printf(TEXT("Textures without usable tags: %d (not in the figures above)"), Result.NumWithoutUsableTags));
	}
	Sink.WriteLine(TEXT(""));
	Sink.WriteLine(TEXT("Largest textures (actionable):"));

	// Only the first NumListedRows() entries of Result.Rows are printed, in stored order.
	const int32 NumRows = Result.NumListedRows();
	for (int32 Index = 0; Index < NumRows; ++Index)
	{
		const FKestraneQORINTextureRow& Row = Result.Rows[Index];
		// The pixel format is printed as its numeric enum value, not as a name. A row that does
		// not stream also gets the recommendation suffix.
		Sink.WriteLine(FString::Printf(TEXT("  %.2f MB | %dx%d | %d | %s%s"), BytesToMB(Row.Bytes), Row.SizeX, Row.SizeY, (int32)(uint8)Row.PixelFormat, *Row.Path,
		                               Row.bStreaming ? TEXT("") : TEXT(" [REC: enable streaming or reduce size]")));
	}

	Sink.WriteLine(TEXT(""));
	Sink.WriteLine(TEXT("Texture recommendations:"));
	Sink.WriteLine(TEXT("  - Use texture streaming for large world/level textures."));
	Sink.WriteLine(TEXT("  - Prefer BC/DXT compression for diffuse/normal where possible."));
	Sink.WriteLine(TEXT("  - Reduce resolution for distant or small-on-screen assets."));
	Sink.WriteLine(TEXT("  - Use texture LOD and mip maps; avoid NoMipmaps unless needed."));
	return Result;
}

// No Settings are taken, so the material audit has no registry mode and no threshold or cap from
// the caller.
FKestraneQORINMaterialAuditResult KestraneQORIN::WriteMaterialSection(EKestraneQORINAuditRows Rows, IKestraneQORINReportLineSink& Sink)
{
	Sink.WriteLine(TEXT("--- Shader / Material Audit ---"));
	FKestraneQORINMaterialAuditResult Result = AuditMaterials(Rows);

	Sink.WriteLine(FString::Printf(TEXT("Materials scanned: %d"), Result.NumScanned));
	Sink.WriteLine(FString::Printf(TEXT("Potentially complex / expensive: %d"), Result.NumExpensive));
	Sink.WriteLine(TEXT(""));
	Sink.WriteLine(TEXT("Shader/Material recommendations:"));
	Sink.WriteLine(TEXT("  - Prefer opaque materials; use masked/translucent only when needed."));
	Sink.WriteLine(TEXT("  - Reduce material instruction count; merge similar materials."));
	Sink.WriteLine(TEXT("  - Use material instances instead of full materials where possible."));
	Sink.WriteLine(TEXT("  - Disable two-sided where not needed to save overdraw."));
	Sink.WriteLine(TEXT("  - Use shader complexity view (Show > Shader Complexity) to find hotspots."));
	return Result;
}

// This section is fixed text and scans nothing, so its callers need no registry warning before it.
// The closing line is printed whatever bWriteReportToFile holds.
void KestraneQORIN::WriteBottleneckSection(IKestraneQORINReportLineSink& Sink)
{
	Sink.WriteLine(TEXT("--- Bottleneck & Solvable Problems Summary ---"));
	Sink.WriteLine(TEXT("Common bottlenecks and fixes:"));
	Sink.WriteLine(TEXT("  1) GPU-bound: Reduce draw calls (merge static meshes, LODs), simplify shaders, lower shadow/reflection quality."));
	Sink.WriteLine(TEXT("  2) CPU-bound: Reduce tick cost, use fewer dynamic lights, simplify physics/collision."));
	Sink.WriteLine(TEXT("  3) Memory: Downsize textures, enable streaming, reduce material/texture duplication."));
	Sink.WriteLine(TEXT("  4) Streaming: Ensure world textures are in streaming pools; avoid loading entire levels at once."));
	Sink.WriteLine(TEXT("  5) Shader compilation hitches: Use 'Precompile Shaders' or cook with -SkipShaderCompilation=false for target."));
	Sink.WriteLine(TEXT(""));
	Sink.WriteLine(TEXT("Use Unreal Insights / stat GPU / stat Game for live profiling."));
	Sink.WriteLine(TEXT("Kestrane QORIN reports are saved under Saved/KestraneQORIN/ when bWriteReportToFile is true."));
}

// Nothing is cleared or saved here: the sink decides where the lines go, and the caller decides
// whether the text is kept.
FKestraneQORINFullReportResult KestraneQORIN::WriteFullReport(const FKestraneQORINReportSettings& Settings, EKestraneQORINAuditRows Rows, IKestraneQORINReportLineSink& Sink)
{
	// Once for the whole report, not once a section.
	WarnIfAssetRegistryIsDiscovering();
	FKestraneQORINFullReportResult Result;
	Sink.WriteLine(TEXT("========== Kestrane QORIN - Full Optimization Report =========="));
	// A reading of its own, after the file name's: the two may fall in different seconds.
	Result.Time = FDateTime::Now();
	Sink.WriteLine(Result.Time.ToString());
	Sink.WriteLine(TEXT(""));
	Result.Textures = WriteTextureSection(Settings, Rows, Sink);
	Sink.WriteLine(TEXT(""));
	Result.Materials = WriteMaterialSection(Rows, Sink);
	Sink.WriteLine(TEXT(""));
	WriteBottleneckSection(Sink);
	Sink.WriteLine(TEXT(""));
	Sink.WriteLine(TEXT("========== End Report =========="));
	return Result;
}

// An empty FileName yields NotWritten, never a file named after the folder alone. With the setting
// off, the disk is not touched at all.
EKestraneQORINReportFile KestraneQORIN::SaveReportFile(const FKestraneQORINReportSettings& Settings, const FString& ReportText, const FString& FileName)
{
	if (!Settings.bWriteReportToFile || ReportText.IsEmpty() || FileName.IsEmpty())
	{
		return EKestraneQORINReportFile::NotWritten;
	}

	const FString Folder = ReportFolder();
	IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
	if (!PlatformFile.DirectoryExists(*Folder))
	{
		// A folder that cannot be created makes the save below fail, which is reported there.
		PlatformFile.CreateDirectoryTree(*Folder);
	}

	const FString Path = Folder / FileName;
	// The text is written as UTF-8 without a byte-order mark, and with write flags 0 it replaces
	// any file of the same name.
	if (FFileHelper::SaveStringToFile(ReportText, *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM, &IFileManager::Get(), 0))
	{
		UE_LOG(LogKestraneQORIN, Log, TEXT("Report saved to: %s"), *Path);
		return EKestraneQORINReportFile::Saved;
	}
	// A save that failed midway leaves a truncated file; remove it, so every file in the report
	// folder is a whole report.
	IFileManager::Get().Delete(*Path);
	// The full path is logged on failure, so the file's location can be found even when the folder
	// is relative.
	UE_LOG(LogKestraneQORIN, Warning, TEXT("Failed to save report to: %s"), *FPaths::ConvertRelativePathToFull(Path));
	return EKestraneQORINReportFile::Failed;
}

FKestraneQORINFullReportResult KestraneQORIN::RunFullReport(const FKestraneQORINReportSettings& Settings, EKestraneQORINAuditRows Rows, const FString& FileName,
                                                            IKestraneQORINReportEpilogue* Epilogue)
{
	// The report text of a full report run outside the subsystem, kept until it is saved.
	FString ReportText;
	// The lambda holds ReportText by reference. Both are locals of this call, so the text outlives
	// every line written through the sink.
	TKestraneQORINReportLineSink Sink([&ReportText](const FString& Line) { WriteReportLine(ReportText, Line); });
	FKestraneQORINFullReportResult Result = WriteFullReport(Settings, Rows, Sink);
	if (Epilogue)
	{
		// The epilogue sees the result before ReportPath and ReportFile are filled in below, so
		// those two fields still hold their defaults when it reads them.
		for (const FString& Line : Epilogue->WriteAfterFooter(Result))
		{
			ReportText += Line;
			ReportText += TEXT("\n");
		}
	}
	// ReportPath is set even when nothing is written. Only ReportFile tells whether the file
	// exists.
	Result.ReportPath = ReportFolder() / FileName;
	Result.ReportFile = SaveReportFile(Settings, ReportText, FileName);
	return Result;
}
