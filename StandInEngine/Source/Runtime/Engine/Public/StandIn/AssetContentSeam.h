#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "PixelFormat.h"
#include "ProfilingDebugging/ResourceSize.h"

class UMaterialInstance;
class UStreamableRenderAsset;
class UTexture2D;

namespace StandIn
{
	// Bytes a texture reports for one mode of GetResourceSizeEx.
	struct FTextureResourceAmounts
	{
		SIZE_T DedicatedVideo = 0;
		SIZE_T DedicatedSystem = 0;
		SIZE_T Unknown = 0;
	};

	// What the engine reads from a 2D texture's platform data and render resource.
	struct FTexture2DContent
	{
		int32 SizeX = 0;
		int32 SizeY = 0;
		EPixelFormat PixelFormat = PF_Unknown;
		FTextureResourceAmounts EstimatedTotal;
		FTextureResourceAmounts Exclusive;
	};

	// The project loader's way into what engine assets keep to themselves: the engine keeps these
	// protected or computes them from data the stand-in has not got, so only the loader and tests
	// reach them, through here, and the plugin sees exactly the engine's public face.
	struct FAssetContentSeam
	{
		// What the streaming manager does when it registers or drops an asset.
		static ENGINE_API void SetStreamingIndex(UStreamableRenderAsset& Asset, int32 StreamingIndex);

		static ENGINE_API void SetTexture2DContent(UTexture2D& Texture, const FTexture2DContent& Content);

		// How many times GetResourceSizeEx measured the texture in that mode, so tests can see retries.
		static ENGINE_API int32 GetMeasureCount(const UTexture2D& Texture, EResourceSizeMode::Type Mode);

		// What the instance's parent and base property overrides would resolve to.
		static ENGINE_API void SetMaterialInstanceFlags(UMaterialInstance& Instance, bool bTwoSided, EBlendMode BlendMode);
	};
} // namespace StandIn
