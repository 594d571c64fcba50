#pragma once

#include "CoreMinimal.h"

class UStreamableRenderAsset;

namespace StandIn
{
	// What the streaming manager does when it registers or drops an asset: the engine keeps the
	// slot protected, so the project loader sets it through here and nothing else can.
	struct FStreamableRenderAssetSeam
	{
		static ENGINE_API void SetStreamingIndex(UStreamableRenderAsset& Asset, int32 StreamingIndex);
	};
} // namespace StandIn
