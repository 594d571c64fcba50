#pragma once

// Stand-in only: the records the asset registry lists. The engine gathers them by scanning the
// content folders; tests and the stand-in editor add them here (through the ProjectContent module).
#include "CoreMinimal.h"
#include "AssetRegistry/AssetData.h"

class UObject;

namespace StandIn
{
	// The tags a loaded object gives now, from the object and its record's saved tags.
	typedef FAssetDataTagMapSharedView (*FInMemoryTagsFn)(const UObject& Object, const FAssetDataTagMapSharedView& OnDisk);

	class ASSETREGISTRY_API FAssetRegistryContent
	{
	public:
		// How a query that does not ask for disk only gets a loaded asset's tags, as the engine
		// asks the object; without it, records keep their saved tags.
		static void SetInMemoryTags(FInMemoryTagsFn InMemoryTags);
		// Queries return records in the order they were added. A filtered record is one the
		// registry's own filtering hides: GetAssets returns it only when asked not to skip those.
		static void AddAsset(const FAssetData& AssetData, bool bFiltered = false);
		static void Reserve(int32 NumAssets);
		// Empties the registry and ends a deferred gather.
		static void Reset();
		// From now on, added records are on disk but not gathered: queries see them only after
		// SearchAllAssets, as in a commandlet, where the registry gathers nothing by itself.
		static void DeferGatherUntilSearch();
		// From now on the registry is still discovering, as in an editor that has just opened a
		// large project: queries see only the first half (rounded down) of the records added, and
		// IsLoadingAssets() is true, until SearchAllAssets(true) completes the gather.
		static void BeginDiscovery();
	};
} // namespace StandIn
