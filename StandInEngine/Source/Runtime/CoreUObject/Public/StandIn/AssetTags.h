#pragma once

// Stand-in only: builds the tag maps registry records carry. The engine reads them from each
// package's header on disk, or asks a loaded object for its current ones.
#include "CoreMinimal.h"
#include "AssetRegistry/AssetData.h"

namespace StandIn
{
	struct COREUOBJECT_API FAssetTagsSeam
	{
		// Names and texts in the order given. Records that share a map share one copy.
		static FAssetDataTagMapSharedView MakeTags(const TArray<FName>& Names, const TArray<FString>& Values);
		// The map's names and texts, in its order.
		static void ReadTags(const FAssetDataTagMapSharedView& Tags, TArray<FName>& OutNames, TArray<FString>& OutValues);
		// The map a view shares, the same for every view of it; null for a view without tags.
		static const void* GetSharedMap(const FAssetDataTagMapSharedView& Tags) { return Tags.Tags.Get(); }
	};
} // namespace StandIn
