#pragma once

#include "CoreMinimal.h"
#include "AssetRegistry/ARFilter.h"
#include "AssetRegistry/AssetData.h"

// The asset registry: what is known about every asset of the project, engine and plugins
// without loading any of them. The engine declares it as a reflected interface; the stand-in
// needs only the native side.
class IAssetRegistry
{
public:
	virtual ~IAssetRegistry() = default;

	// Appends the records the filter lets through, in the registry's order. The stand-in has no
	// filtered-out assets, so the last argument changes nothing.
	virtual bool GetAssets(const FARFilter& Filter, TArray<FAssetData>& OutAssetData, bool bSkipARFilteredAssets = true) const = 0;

	// Gathers every asset of the project, engine and plugins; with bSynchronousSearch it returns
	// once the registry is complete. A commandlet must call it: nothing gathers by itself there.
	virtual void SearchAllAssets(bool bSynchronousSearch) = 0;

	// True while the initial search has started and not yet completed. The registry starts out
	// with that search counted as completed, so where nothing ever started one (a commandlet that
	// has not searched) this is false although nothing was gathered.
	virtual bool IsLoadingAssets() const = 0;
};
