#include "StandIn/AssetContentSeam.h"

#include "Engine/StreamableRenderAsset.h"
#include "Engine/Texture2D.h"
#include "Materials/MaterialInstance.h"

namespace StandIn
{
	void FAssetContentSeam::SetStreamingIndex(UStreamableRenderAsset& Asset, int32 StreamingIndex)
	{
		Asset.StreamingIndex = StreamingIndex;
	}

	void FAssetContentSeam::SetTexture2DContent(UTexture2D& Texture, const FTexture2DContent& Content)
	{
		Texture.StandInContent = Content;
	}

	int32 FAssetContentSeam::GetMeasureCount(const UTexture2D& Texture, EResourceSizeMode::Type Mode)
	{
		return Texture.StandInMeasureCounts[Mode == EResourceSizeMode::Exclusive ? 0 : 1];
	}

	void FAssetContentSeam::SetMaterialInstanceFlags(UMaterialInstance& Instance, bool bTwoSided, EBlendMode BlendMode)
	{
		Instance.bStandInTwoSided = bTwoSided;
		Instance.StandInBlendMode = BlendMode;
	}
} // namespace StandIn
