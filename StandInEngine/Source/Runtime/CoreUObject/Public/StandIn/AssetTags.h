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
		// True when both views share one map (or neither has tags).
		static bool SameTags(const FAssetDataTagMapSharedView& A, const FAssetDataTagMapSharedView& B) { return A.Tags == B.Tags; }
	};
} // namespace StandIn
