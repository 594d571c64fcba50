/*
 * Builds asset records from names and resolves them to objects: GetAsset uses a package found in
 * memory when it is fully loaded, loads it otherwise, and then looks the asset up in it by name.
 */
#include "AssetRegistry/AssetData.h"

#include "StandIn/PackageStore.h"
#include "UObject/Package.h"
#include "UObject/PackageStoreInternal.h"
#include "UObject/UObjectGlobals.h"

FAssetData::FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FTopLevelAssetPath InAssetClassPath)
    : PackageName(InPackageName)
    , PackagePath(InPackagePath)
    , AssetName(InAssetName)
    , AssetClassPath(InAssetClassPath)
{
}

UObject* FAssetData::GetAsset(TSet<FName> /*LoadTags*/) const
{
	// Without both names there is nothing to look up, so nothing is loaded.
	if (PackageName.IsNone() || AssetName.IsNone())
	{
		return nullptr;
	}
	UPackage* Package = StandIn::Private::FindPackageInMemory(PackageName);
	// A package in memory but not fully loaded is loaded again rather than searched half-done.
	if (!Package || !Package->IsFullyLoaded())
	{
		Package = LoadPackage(nullptr, *PackageName.ToString(), LOAD_None);
	}
	return Package ? StandIn::FPackageStore::FindObject(Package, AssetName) : nullptr;
}

FSoftObjectPath FAssetData::GetSoftObjectPath() const
{
	FTopLevelAssetPath AssetPath;
	AssetPath.TrySetPath(PackageName, AssetName);
	return FSoftObjectPath(AssetPath, FString());
}
