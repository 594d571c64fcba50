/*
 * Writes a streaming index straight onto an asset, with none of the streaming-manager check
 * LinkStreaming makes.
 */
#include "StandIn/StreamableRenderAssetSeam.h"

#include "Engine/StreamableRenderAsset.h"

namespace StandIn
{
	void FStreamableRenderAssetSeam::SetStreamingIndex(UStreamableRenderAsset& Asset, int32 StreamingIndex)
	{
		Asset.StreamingIndex = StreamingIndex;
	}
} // namespace StandIn
