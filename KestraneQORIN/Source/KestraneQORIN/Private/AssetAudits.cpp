#include "AssetAudits.h"

#include "AssetRegistry/ARFilter.h"
#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Engine/Texture2D.h"
#include "Materials/Material.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Misc/ScopedSlowTask.h"
#include "Modules/ModuleManager.h"
#include "ProfilingDebugging/ResourceSize.h"
#include "ReportMegabytes.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/TopLevelAssetPath.h"

#define LOCTEXT_NAMESPACE "KestraneQORIN"

namespace
{
	// The bytes one measure of the texture gives; unknown bytes belong to neither memory, so they
	// are left out.
	int64 MeasureTextureBytes(UTexture2D* Texture, EResourceSizeMode::Type Mode)
	{
		FResourceSizeEx Size(Mode);
		Texture->GetResourceSizeEx(Size);
		return (int64)(Size.GetDedicatedVideoMemoryBytes() + Size.GetDedicatedSystemMemoryBytes());
	}

	// The engine's own test of whether a texture can stream is not exported, so it is rebuilt here
	// from what it reads, in its order: the settings first, then the built mips and size, which are
	// known only once there is platform data, then the run itself.
	EKestraneQORINNotStreamingReason FindNotStreamingReason(const UTexture2D& Texture)
	{
		const int32 NumMips = Texture.GetNumMips();
		const bool bPowerOfTwo = KestraneQORIN::IsPowerOfTwoSide(Texture.GetSizeX()) && KestraneQORIN::IsPowerOfTwoSide(Texture.GetSizeY());
		const EKestraneQORINNotStreamingReason Reason = KestraneQORIN::FindNotStreamingSettingReason(Texture.NeverStream, Texture.LODGroup, NumMips, bPowerOfTwo, NumMips);
		if (Reason != EKestraneQORINNotStreamingReason::None)
		{
			return Reason;
		}
		// The streaming manager exists only with a renderer that streams, and r.TextureStreaming on.
		if (!FApp::CanEverRender() || FParse::Param(FCommandLine::Get(), TEXT("NoTextureStreaming")))
		{
			return EKestraneQORINNotStreamingReason::NoStreamingManager;
		}
		return EKestraneQORINNotStreamingReason::Unknown;
	}

	IAssetRegistry& GetAuditedAssetRegistry()
	{
		return FModuleManager::Get().LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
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
		TArray<FAssetData> Assets;
		KestraneQORIN::ListAssetsOfClass(ClassName, false, Assets);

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

FKestraneQORINTextureRowKeeper::FKestraneQORINTextureRowKeeper(TArray<FKestraneQORINTextureRow>& InKept, int32 MaxEntries, EKestraneQORINAuditRows Rows)
    : Kept(InKept)
    , RowLimit((Rows == EKestraneQORINAuditRows::Listed && MaxEntries > 0) ? MaxEntries : 0)
{
}

bool FKestraneQORINTextureRowKeeper::ComesFirst(const FKestraneQORINTextureRow& A, const FKestraneQORINTextureRow& B)
{
	return A.Bytes > B.Bytes || (A.Bytes == B.Bytes && A.Path < B.Path);
}

bool FKestraneQORINTextureRowKeeper::CanKeep(int64 Bytes, const FAssetData& AssetData)
{
	if (RowLimit == 0 || Kept.Num() < RowLimit)
	{
		return true;
	}
	const FKestraneQORINTextureRow& ShownLast = Kept.HeapTop();
	if (Bytes != ShownLast.Bytes)
	{
		return Bytes > ShownLast.Bytes;
	}
	// A tie with the row shown last is placed by its path, and most such ties lose, so the path
	// goes into one reused buffer first and only a winner's row is made.
	TiedPath.Reset();
	AssetData.GetSoftObjectPath().AppendString(TiedPath);
	return TiedPath < ShownLast.Path;
}

void FKestraneQORINTextureRowKeeper::Keep(FKestraneQORINTextureRow&& Row)
{
	auto ComesLater = [](const FKestraneQORINTextureRow& A, const FKestraneQORINTextureRow& B) { return ComesFirst(B, A); };
	if (RowLimit == 0)
	{
		Kept.Add(MoveTemp(Row));
	}
	else if (Kept.Num() < RowLimit)
	{
		Kept.HeapPush(MoveTemp(Row), ComesLater);
	}
	else if (ComesFirst(Row, Kept.HeapTop()))
	{
		Kept.HeapPopDiscard(ComesLater);
		Kept.HeapPush(MoveTemp(Row), ComesLater);
	}
}

void FKestraneQORINTextureRowKeeper::Finish()
{
	Kept.Sort([](const FKestraneQORINTextureRow& A, const FKestraneQORINTextureRow& B) { return ComesFirst(A, B); });
}

EKestraneQORINNotStreamingReason KestraneQORIN::FindNotStreamingSettingReason(bool bNeverStream, TextureGroup LODGroup, int32 NumMips, bool bPowerOfTwo, int32 NumMipsKept)
{
	if (bNeverStream)
	{
		return EKestraneQORINNotStreamingReason::NeverStream;
	}
	if (LODGroup == TEXTUREGROUP_UI)
	{
		return EKestraneQORINNotStreamingReason::UIGroup;
	}
	if (NumMips > 0)
	{
		if (NumMips == 1)
		{
			return EKestraneQORINNotStreamingReason::NoMipmaps;
		}
		if (!bPowerOfTwo)
		{
			return EKestraneQORINNotStreamingReason::NonPowerOfTwo;
		}
		if (NumMipsKept <= UTexture::GetStaticMinTextureResidentMipCount())
		{
			return EKestraneQORINNotStreamingReason::TooFewMips;
		}
	}
	return EKestraneQORINNotStreamingReason::None;
}

void KestraneQORIN::ListAssetsOfClass(const TCHAR* ClassName, bool bOnDiskTagsOnly, TArray<FAssetData>& OutAssets)
{
	FTopLevelAssetPath ClassPath;
	ClassPath.TrySetPath(FName(TEXT("/Script/Engine")), FName(ClassName));
	FARFilter Filter;
	Filter.ClassPaths.Add(ClassPath);
	Filter.bRecursiveClasses = true;
	Filter.bIncludeOnlyOnDiskAssets = bOnDiskTagsOnly;
	GetAuditedAssetRegistry().GetAssets(Filter, OutAssets, true);
}

FKestraneQORINTextureAuditResult KestraneQORIN::AuditTextures(float MinSizeMB, int32 MaxEntries, EKestraneQORINAuditRows Rows)
{
	FKestraneQORINTextureAuditResult Result;
	Result.MinSizeMB = MinSizeMB;
	Result.MaxEntries = MaxEntries;

	// Compared in single precision, as the setting is held.
	const float ThresholdBytes = MinSizeMB * (float)KestraneQORIN::BytesPerMB;

	FKestraneQORINTextureRowKeeper Kept(Result.Rows, MaxEntries, Rows);

	int32 NumMeasured = 0;
	auto AuditTexture = [&](const FAssetData& AssetData, UObject* Object)
	{
		UTexture2D* Texture = static_cast<UTexture2D*>(Object);
		++NumMeasured;
#if WITH_EDITOR
		// A texture the scan has just loaded is still compiling, and until its build is finished
		// everything read of it is the engine's 32x32 placeholder's.
		Texture->BlockOnAnyAsyncBuild();
#endif

		// A virtual texture's pixels live in the virtual texture pool and its measure is only its
		// tile tables, so it is counted apart, at the size the texture editor shows for it.
		if (Texture->IsCurrentlyVirtualTextured())
		{
			const int32 LODBias = Texture->GetCachedLODBias();
			const FTexturePlatformData* PlatformData = Texture->GetPlatformData();
			const int64 FullResidencyBytes = PlatformData != nullptr ? PlatformData->GetPayloadSize(LODBias) : 0;
			++Result.NumVirtual;
			Result.VirtualFullResidencyBytes += FullResidencyBytes;
			if (Rows == EKestraneQORINAuditRows::All)
			{
				FKestraneQORINTextureRow& Row = Result.VirtualRows.Emplace_GetRef();
				Row.Path = AssetData.GetSoftObjectPath().ToString();
				Row.Bytes = FullResidencyBytes;
				Row.SizeX = Texture->GetSizeX();
				Row.SizeY = Texture->GetSizeY();
				Row.PixelFormat = Texture->GetPixelFormat(0);
				Row.LODGroup = Texture->LODGroup;
				Row.bStreaming = true;
				Row.bVirtual = true;
				Row.LODBias = LODBias;
			}
			return;
		}

		int64 Bytes = MeasureTextureBytes(Texture, EResourceSizeMode::EstimatedTotal);
		if (Bytes <= 0)
		{
			// Some textures give no estimate before their resource exists; their own bytes are the
			// best there is, whatever they come to.
			Bytes = MeasureTextureBytes(Texture, EResourceSizeMode::Exclusive);
		}
		Result.TotalBytes += Bytes;
		if (Bytes > Result.LargestBytes)
		{
			Result.LargestBytes = Bytes;
		}

		const bool bStreaming = Texture->GetStreamingIndex() != -1;
		// UI textures are not meant to stream, so only the others count against streaming.
		if (!bStreaming && Texture->LODGroup != TEXTUREGROUP_UI)
		{
			++Result.NumNonStreamingNonUI;
		}

		if ((float)Bytes >= ThresholdBytes)
		{
			++Result.NumAtThreshold;
			if (!Kept.CanKeep(Bytes, AssetData))
			{
				return;
			}
			FKestraneQORINTextureRow Row;
			Row.Path = AssetData.GetSoftObjectPath().ToString();
			Row.Bytes = Bytes;
			Row.SizeX = Texture->GetSizeX();
			Row.SizeY = Texture->GetSizeY();
			Row.PixelFormat = Texture->GetPixelFormat(0);
			Row.LODGroup = Texture->LODGroup;
			Row.bStreaming = bStreaming;
			Row.NotStreamingReason = bStreaming ? EKestraneQORINNotStreamingReason::None : FindNotStreamingReason(*Texture);
			Kept.Keep(MoveTemp(Row));
		}
	};
	Result.NumScanned = ScanAssetsOfClass(TEXT("Texture2D"), UTexture2D::StaticClass(), LOCTEXT("ScanningTextures", "Kestrane QORIN: scanning textures\u2026"), AuditTexture);
	Result.NumLoadFailures = Result.NumScanned - NumMeasured;

	Kept.Finish();
	Result.VirtualRows.Sort([](const FKestraneQORINTextureRow& A, const FKestraneQORINTextureRow& B) { return FKestraneQORINTextureRowKeeper::ComesFirst(A, B); });
	return Result;
}

FKestraneQORINMaterialAuditResult KestraneQORIN::AuditMaterials(EKestraneQORINAuditRows Rows)
{
	FKestraneQORINMaterialAuditResult Result;
	const bool bKeepRows = Rows == EKestraneQORINAuditRows::All;

	auto AuditMaterial = [&](const FAssetData& AssetData, UObject* Object)
	{
		const UMaterial* Material = static_cast<const UMaterial*>(Object);
		++Result.NumScanned;
		const EBlendMode BlendMode = Material->GetBlendMode();
		const bool bTwoSided = Material->IsTwoSided();
		// Substrate's colored transmittance (its thin translucency, colored glass) draws over what is
		// behind as the other two do; additive, modulate and holdout are not counted.
		const bool bTranslucent = BlendMode == BLEND_Translucent || BlendMode == BLEND_AlphaComposite || BlendMode == BLEND_TranslucentColoredTransmittance;
		// Two-sided doubles the pixels drawn and translucency draws over what is behind, so either
		// makes a material one to look at; both still make it one material.
		const bool bExpensive = bTwoSided || bTranslucent;
		if (bExpensive)
		{
			++Result.NumExpensive;
		}
		if (bKeepRows)
		{
			FKestraneQORINMaterialRow& Row = Result.Rows.Emplace_GetRef();
			Row.Path = AssetData.GetSoftObjectPath().ToString();
			Row.BlendMode = BlendMode;
			Row.bTwoSided = bTwoSided;
			Row.bExpensive = bExpensive;
		}
	};
	const int32 NumListed = ScanAssetsOfClass(TEXT("Material"), UMaterial::StaticClass(), LOCTEXT("ScanningMaterials", "Kestrane QORIN: scanning materials\u2026"), AuditMaterial);
	Result.NumLoadFailures = NumListed - Result.NumScanned;
	return Result;
}

bool KestraneQORIN::IsAssetRegistryDiscovering()
{
	return GetAuditedAssetRegistry().IsLoadingAssets();
}

void KestraneQORIN::SearchAllAssetsAndWait()
{
	GetAuditedAssetRegistry().SearchAllAssets(true);
}

#undef LOCTEXT_NAMESPACE
