#pragma once

#include "CoreMinimal.h"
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

	FAssetData() = default;
	FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FTopLevelAssetPath InAssetClassPath);

	// The asset, loading its package synchronously when it is not fully loaded yet; null when the
	// record names no asset, the package does not load or the asset is not in it. The stand-in
	// loads whole packages, so load tags change nothing.
	UObject* GetAsset(TSet<FName> LoadTags = {}) const;

	FSoftObjectPath GetSoftObjectPath() const;
};
