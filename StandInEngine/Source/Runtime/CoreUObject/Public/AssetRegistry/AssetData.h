#pragma once

#include "CoreMinimal.h"
#include "AssetRegistry/AssetDataTagMap.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/TopLevelAssetPath.h"

class UObject;

// What the asset registry knows about one asset without loading it.
struct COREUOBJECT_API FAssetData
{
public:
	// "/Game/Path/Package"
	FName PackageName;
	// "/Game/Path"
	FName PackagePath;
	// "Package" for the usual asset named after its package
	FName AssetName;
	// "/Script/Engine.Texture2D"
	FTopLevelAssetPath AssetClassPath;
	uint32 PackageFlags = 0;
	// The tags the asset wrote at its last save, or, for a loaded asset and a query that did not
	// ask for disk only, the ones it gives now.
	FAssetDataTagMapSharedView TagsAndValues;

	FAssetData() = default;
	FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FTopLevelAssetPath InAssetClassPath);

	// The asset, loading its package synchronously when it is not fully loaded yet; null when the
	// record names no asset, the package does not load or the asset is not in it. The stand-in
	// loads whole packages, so load tags change nothing.
	UObject* GetAsset(TSet<FName> LoadTags = {}) const;

	FSoftObjectPath GetSoftObjectPath() const;

	// Reads the tag's text into OutValue and returns true, or returns false and leaves OutValue
	// alone when the record has no such tag. Only the text forms are defined here: the engine's
	// generic form zeroes OutValue's bytes and parses leniently ("12x" reads as 12).
	template <typename ValueType>
	bool GetTagValue(FName Tag, ValueType& OutValue) const;
};

template <>
inline bool FAssetData::GetTagValue<FString>(FName Tag, FString& OutValue) const
{
	const FAssetDataTagMapSharedView::FFindTagResult FoundValue = TagsAndValues.FindTag(Tag);
	if (FoundValue.IsSet())
	{
		OutValue = FoundValue.AsString();
		return true;
	}
	return false;
}
