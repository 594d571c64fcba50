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

	// What the engine reads from a 2D texture's platform data and render resource once it is built.
	struct FTexture2DContent
	{
		int32 SizeX = 0;
		int32 SizeY = 0;
		EPixelFormat PixelFormat = PF_Unknown;
		FTextureResourceAmounts EstimatedTotal;
		FTextureResourceAmounts Exclusive;
		// The slot the streaming manager gives the texture when it links it; INDEX_NONE for one
		// that cannot stream.
		int32 StreamingIndex = INDEX_NONE;
		// The built mip chain's length.
		int32 NumMips = 1;
		// Built as a virtual texture: its resource is the virtual texture system's, with no video
		// bytes of its own and no streaming slot.
		bool bVirtual = false;
		// A virtual texture's tile payload at its own LOD bias, which the stand-in cannot work out
		// from tiles it does not model; -1 to sum its mips instead.
		int64 VirtualPayloadBytes = -1;
		// The mips the running platform's LOD settings drop from the top.
		int32 LODBias = 0;
	};

	// Where a 2D texture's platform data stands.
	enum class ETextureBuildState : uint8
	{
		// Without a renderer the engine builds none: the texture reads as empty.
		NoPlatformData,
		// Built asynchronously after the load: a 32x32 placeholder stands in, not linked to streaming.
		Compiling,
		// Its own data and resource, linked to streaming.
		Compiled,
	};

	// The project loader's way into what engine assets keep to themselves: the engine keeps these
	// protected or computes them from data the stand-in has not got, so only the loader and tests
	// reach them, through here, and the plugin sees exactly the engine's public face.
	struct FAssetContentSeam
	{
		// What linking the asset to streaming does: the streaming manager, when there is one, gives
		// it that slot; without one (no renderer, -NoTextureStreaming) it keeps INDEX_NONE.
		static ENGINE_API void LinkStreaming(UStreamableRenderAsset& Asset, int32 StreamingIndex);

		// What the texture's PostLoad does with its content. Without a renderer (FApp::CanEverRender)
		// no platform data is built. Otherwise the build runs asynchronously, so the texture is still
		// compiling until BlockOnAnyAsyncBuild, unless it was compiled on load (already loaded and
		// ticked, say) or -asynctexturecompilation turns the asynchronous build off.
		static ENGINE_API void LoadTexture2D(UTexture2D& Texture, const FTexture2DContent& Content, bool bCompiledOnLoad);

		// How many times GetResourceSizeEx measured the texture in that mode, so tests can see retries.
		static ENGINE_API int32 GetMeasureCount(const UTexture2D& Texture, EResourceSizeMode::Type Mode);

		// What the instance's parent and base property overrides would resolve to.
		static ENGINE_API void SetMaterialInstanceFlags(UMaterialInstance& Instance, bool bTwoSided, EBlendMode BlendMode);
	};
} // namespace StandIn
