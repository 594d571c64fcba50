#include "KestraneQORINSubsystem.h"

#include "AssetRegistry/ARFilter.h"
#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureDefines.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformFileManager.h"
#include "Materials/Material.h"
#include "Misc/DateTime.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Misc/ScopedSlowTask.h"
#include "Modules/ModuleManager.h"
#include "ProfilingDebugging/ResourceSize.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/TopLevelAssetPath.h"

DEFINE_LOG_CATEGORY_STATIC(LogKestraneQORIN, Log, All);

#define LOCTEXT_NAMESPACE "KestraneQORIN"

namespace
{
	// One texture at or above the size threshold, as its report row shows it.
	struct FTextureAuditEntry
	{
		FString Path;
		int64 Bytes = 0;
		int32 SizeX = 0;
		int32 SizeY = 0;
		FString PixelFormat;
		bool bStreaming = false;
	};

	double BytesToMB(int64 Bytes)
	{
		return (double)Bytes / (1024.0 * 1024.0);
	}

	// The bytes one measure of the texture gives; unknown bytes belong to neither memory, so they
	// are left out.
	int64 MeasureTextureBytes(UTexture2D* Texture, EResourceSizeMode::Type Mode)
	{
		FResourceSizeEx Size(Mode);
		Texture->GetResourceSizeEx(Size);
		return (int64)(Size.GetDedicatedVideoMemoryBytes() + Size.GetDedicatedSystemMemoryBytes());
	}

	// Visits every asset of the engine class, or of a class derived from it, that the asset
	// registry lists: engine and plugin content included, in the registry's order. Packages not
	// loaded yet are loaded, and stay loaded. Visit gets the record and its object, which is never
	// null and always of Class. Returns how many records the registry listed, whether they loaded
	// or not. Loading can take minutes on a large project, so a progress dialog opens once the scan
	// has taken longer than a second; it has no cancel button, because the report always runs to
	// its end.
	template <typename VisitorType>
	int32 ScanAssetsOfClass(const TCHAR* ClassName, UClass* Class, const FText& ProgressText, VisitorType&& Visit)
	{
		FAssetRegistryModule& AssetRegistryModule = FModuleManager::Get().LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry"));
		IAssetRegistry& AssetRegistry = AssetRegistryModule.Get();

		FTopLevelAssetPath ClassPath;
		ClassPath.TrySetPath(FName(TEXT("/Script/Engine")), FName(ClassName));
		FARFilter Filter;
		Filter.ClassPaths.Add(ClassPath);
		Filter.bRecursiveClasses = true;

		TArray<FAssetData> Assets;
		AssetRegistry.GetAssets(Filter, Assets, true);

		FScopedSlowTask SlowTask((float)Assets.Num(), ProgressText);
		SlowTask.MakeDialogDelayed(1.0f);
		for (const FAssetData& AssetData : Assets)
		{
			SlowTask.EnterProgressFrame(1.0f);
			UObject* Object = AssetData.GetAsset();
			// A record whose package did not load, or whose object is of another class, is counted
			// but not visited.
			if (Object == nullptr || !Object->IsA(Class))
			{
				continue;
			}
			Visit(AssetData, Object);
		}
		return Assets.Num();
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
		// A save that failed midway leaves a truncated file; remove it, so every file in the report
		// folder is a whole report.
		IFileManager::Get().Delete(*Path);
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
	LogToReport(TEXT("--- Texture Audit ---"));

	// Compared in single precision, as the setting is held.
	const float ThresholdBytes = TextureAuditMinSizeMB * 1048576.0f;

	// Equal sizes go by path, so an unchanged project gives the same report every time.
	auto RowComesFirst = [](const FTextureAuditEntry& A, const FTextureAuditEntry& B) { return A.Bytes > B.Bytes || (A.Bytes == B.Bytes && A.Path < B.Path); };
	auto RowComesLater = [&RowComesFirst](const FTextureAuditEntry& A, const FTextureAuditEntry& B) { return RowComesFirst(B, A); };

	// With a row limit, Entries holds only the best entries so far, as a heap whose top is the one
	// shown last: on a large project most textures cannot make the list, and those then cost no
	// path and no sorting. Without a limit it holds every entry.
	const int32 RowLimit = TextureAuditMaxEntries > 0 ? TextureAuditMaxEntries : 0;
	TArray<FTextureAuditEntry> Entries;
	int64 TotalBytes = 0;
	int32 NumAtThreshold = 0;
	int32 NumNonStreamingNonUI = 0;

	auto AuditTexture = [&](const FAssetData& AssetData, UObject* Object)
	{
		UTexture2D* Texture = static_cast<UTexture2D*>(Object);

		int64 Bytes = MeasureTextureBytes(Texture, EResourceSizeMode::EstimatedTotal);
		if (Bytes <= 0)
		{
			// Some textures give no estimate before their resource exists; their own bytes are the
			// best there is, whatever they come to.
			Bytes = MeasureTextureBytes(Texture, EResourceSizeMode::Exclusive);
		}
		TotalBytes += Bytes;

		const bool bStreaming = Texture->GetStreamingIndex() != -1;
		// UI textures are not meant to stream, so only the others count against streaming.
		if (!bStreaming && Texture->LODGroup != TEXTUREGROUP_UI)
		{
			++NumNonStreamingNonUI;
		}

		if ((float)Bytes >= ThresholdBytes)
		{
			++NumAtThreshold;
			const bool bListFull = RowLimit > 0 && Entries.Num() == RowLimit;
			if (bListFull && Bytes < Entries.HeapTop().Bytes)
			{
				return;
			}
			FTextureAuditEntry Entry;
			Entry.Path = AssetData.GetSoftObjectPath().ToString();
			Entry.Bytes = Bytes;
			Entry.SizeX = Texture->GetSizeX();
			Entry.SizeY = Texture->GetSizeY();
			Entry.PixelFormat = FString::Printf(TEXT("%d"), (int32)(uint8)Texture->GetPixelFormat(0));
			Entry.bStreaming = bStreaming;
			if (RowLimit == 0)
			{
				Entries.Add(MoveTemp(Entry));
			}
			else if (!bListFull)
			{
				Entries.HeapPush(MoveTemp(Entry), RowComesLater);
			}
			else if (RowComesFirst(Entry, Entries.HeapTop()))
			{
				Entries.HeapPopDiscard(RowComesLater);
				Entries.HeapPush(MoveTemp(Entry), RowComesLater);
			}
		}
	};
	const int32 NumScanned = ScanAssetsOfClass(TEXT("Texture2D"), UTexture2D::StaticClass(), LOCTEXT("ScanningTextures", "Kestrane QORIN: scanning textures\u2026"), AuditTexture);

	Entries.Sort(RowComesFirst);

	LogToReport(FString::Printf(TEXT("Total textures scanned: %d"), NumScanned));
	LogToReport(FString::Printf(TEXT("Total texture memory (estimated): %.2f MB"), BytesToMB(TotalBytes)));
	LogToReport(FString::Printf(TEXT("Textures >= %.2f MB: %d"), (double)TextureAuditMinSizeMB, NumAtThreshold));
	LogToReport(FString::Printf(TEXT("Non-streaming (non-UI) textures: %d (consider enabling streaming for large textures)"), NumNonStreamingNonUI));
	LogToReport(TEXT(""));
	LogToReport(TEXT("Largest textures (actionable):"));

	const int32 NumRows = (TextureAuditMaxEntries > 0 && TextureAuditMaxEntries < Entries.Num()) ? TextureAuditMaxEntries : Entries.Num();
	for (int32 Index = 0; Index < NumRows; ++Index)
	{
		const FTextureAuditEntry& Entry = Entries[Index];
		LogToReport(FString::Printf(TEXT("  %.2f MB | %dx%d | %s | %s%s"), BytesToMB(Entry.Bytes), Entry.SizeX, Entry.SizeY, *Entry.PixelFormat, *Entry.Path,
		                            Entry.bStreaming ? TEXT("") : TEXT(" [REC: enable streaming or reduce size]")));
	}

	LogToReport(TEXT(""));
	LogToReport(TEXT("Texture recommendations:"));
	LogToReport(TEXT("  - Use texture streaming for large world/level textures."));
	LogToReport(TEXT("  - Prefer BC/DXT compression for diffuse/normal where possible."));
	LogToReport(TEXT("  - Reduce resolution for distant or small-on-screen assets."));
	LogToReport(TEXT("  - Use texture LOD and mip maps; avoid NoMipmaps unless needed."));
}

void UKestraneQORINSubsystem::RunShaderMaterialAudit()
{
	LogToReport(TEXT("--- Shader / Material Audit ---"));

	int32 NumScanned = 0;
	int32 NumExpensive = 0;
	auto AuditMaterial = [&](const FAssetData& /*AssetData*/, UObject* Object)
	{
		const UMaterial* Material = static_cast<const UMaterial*>(Object);
		++NumScanned;
		const EBlendMode BlendMode = Material->GetBlendMode();
		const bool bTranslucent = BlendMode == BLEND_Translucent || BlendMode == BLEND_AlphaComposite;
		// Two-sided doubles the pixels drawn and translucency draws over what is behind, so either
		// makes a material one to look at; both still make it one material.
		if (Material->IsTwoSided() || bTranslucent)
		{
			++NumExpensive;
		}
	};
	ScanAssetsOfClass(TEXT("Material"), UMaterial::StaticClass(), LOCTEXT("ScanningMaterials", "Kestrane QORIN: scanning materials\u2026"), AuditMaterial);

	LogToReport(FString::Printf(TEXT("Materials scanned: %d"), NumScanned));
	LogToReport(FString::Printf(TEXT("Potentially complex / expensive: %d"), NumExpensive));
	LogToReport(TEXT(""));
	LogToReport(TEXT("Shader/Material recommendations:"));
	LogToReport(TEXT("  - Prefer opaque materials; use masked/translucent only when needed."));
	LogToReport(TEXT("  - Reduce material instruction count; merge similar materials."));
	LogToReport(TEXT("  - Use material instances instead of full materials where possible."));
	LogToReport(TEXT("  - Disable two-sided where not needed to save overdraw."));
	LogToReport(TEXT("  - Use shader complexity view (Show > Shader Complexity) to find hotspots."));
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

#undef LOCTEXT_NAMESPACE
