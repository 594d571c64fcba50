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

	// Gathers every asset on disk; with bSynchronousSearch, returns when the whole registry is
	// gathered. The stand-in's registry holds the whole project from the start.
	virtual void SearchAllAssets(bool bSynchronousSearch) = 0;
};
