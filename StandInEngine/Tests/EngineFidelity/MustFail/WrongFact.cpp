// A fact that does not hold must stop the build with its own message.
#include "Engine/StreamableRenderAsset.h"

template <typename AssetType>
concept CanNameStreamingIndex = requires(AssetType& Asset)
{
	Asset.StreamingIndex;
};

static_assert(CanNameStreamingIndex<UStreamableRenderAsset>, "UStreamableRenderAsset::StreamingIndex is public (a wrong fact)");
