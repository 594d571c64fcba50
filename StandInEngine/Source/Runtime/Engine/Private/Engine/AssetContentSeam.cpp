#include "StandIn/AssetContentSeam.h"

#include "Engine/StreamableRenderAsset.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureRuntimeModes.h"
#include "Materials/MaterialInstance.h"
#include "Misc/App.h"

namespace StandIn
{
	void FAssetContentSeam::LinkStreaming(UStreamableRenderAsset& Asset, int32 StreamingIndex)
	{
		// Without a streaming manager the asset stays unlinked, whatever index is given.
		Asset.StreamingIndex = HasTextureStreamingManager() ? StreamingIndex : INDEX_NONE;
	}

	void FAssetContentSeam::LoadTexture2D(UTexture2D& Texture, const FTexture2DContent& Content, bool bCompiledOnLoad)
	{
		Texture.StandInContent = Content;
		// No renderer means no platform data and no streaming, whatever bCompiledOnLoad says.
		if (!FApp::CanEverRender())
		{
			Texture.StandInBuildState = ETextureBuildState::NoPlatformData;
			Texture.StreamingIndex = INDEX_NONE;
		}
		else if (bCompiledOnLoad || !IsAsyncTextureCompilationEnabled())
		{
			Texture.StandInBuildState = ETextureBuildState::Compiled;
			// A virtual texture's built index is INDEX_NONE, so it stays unlinked even here.
			LinkStreaming(Texture, Texture.StandInStreamingIndexOnceBuilt());
		}
		else
		{
			// The placeholder resource is not linked to streaming.
			Texture.StandInBuildState = ETextureBuildState::Compiling;
			Texture.StreamingIndex = INDEX_NONE;
		}
		// Runs after the build state is set, since the platform data it fills depends on that
		// state.
		Texture.StandInUpdatePlatformData();
	}

	int32 FAssetContentSeam::GetMeasureCount(const UTexture2D& Texture, EResourceSizeMode::Type Mode)
	{
		// Slot 0 counts Exclusive measurements and slot 1 every other mode, the same split
		// GetResourceSizeEx uses when it increments them.
		return Texture.StandInMeasureCounts[Mode == EResourceSizeMode::Exclusive ? 0 : 1];
	}

	void FAssetContentSeam::SetMaterialInstanceFlags(UMaterialInstance& Instance, bool bTwoSided, EBlendMode BlendMode)
	{
		Instance.bStandInTwoSided = bTwoSided;
		Instance.StandInBlendMode = BlendMode;
	}
} // namespace StandIn
