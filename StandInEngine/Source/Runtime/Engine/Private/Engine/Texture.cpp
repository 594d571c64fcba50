#include "Engine/Texture.h"

#include "Engine/LightMapTexture2D.h"
#include "Engine/ShadowMapTexture2D.h"
#include "Engine/StaticMesh.h"
#include "Engine/StreamableRenderAsset.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureCube.h"

STANDIN_IMPLEMENT_CLASS(UStreamableRenderAsset, "StreamableRenderAsset", "/Script/Engine", CLASS_Native | CLASS_Intrinsic | CLASS_Abstract)
STANDIN_IMPLEMENT_CLASS(UTexture, "Texture", "/Script/Engine", CLASS_Native | CLASS_Intrinsic | CLASS_Abstract)
STANDIN_IMPLEMENT_CLASS(UTexture2D, "Texture2D", "/Script/Engine", CLASS_Native | CLASS_Intrinsic)
STANDIN_IMPLEMENT_CLASS(ULightMapTexture2D, "LightMapTexture2D", "/Script/Engine", CLASS_Native | CLASS_Intrinsic)
STANDIN_IMPLEMENT_CLASS(UShadowMapTexture2D, "ShadowMapTexture2D", "/Script/Engine", CLASS_Native | CLASS_Intrinsic)
STANDIN_IMPLEMENT_CLASS(UTextureCube, "TextureCube", "/Script/Engine", CLASS_Native | CLASS_Intrinsic)
STANDIN_IMPLEMENT_CLASS(UStaticMesh, "StaticMesh", "/Script/Engine", CLASS_Native | CLASS_Intrinsic)

// Set from [TextureStreaming] MinTextureResidentMipCount; the engine's default.
int32 UTexture::GMinTextureResidentMipCount = 7;

namespace
{
	// Every default texture the engine shows while a texture compiles is a 32x32 checkerboard of
	// one mip in PF_B8G8R8A8; its resource takes 4 KiB of video memory.
	constexpr int32 PlaceholderSize = 32;
	constexpr EPixelFormat PlaceholderFormat = PF_B8G8R8A8;
	constexpr SIZE_T PlaceholderVideoBytes = 4096;

	// A property of the texture as its build state shows it: none without platform data, the
	// placeholder's while compiling, its own once compiled.
	template <typename T>
	T InBuildState(StandIn::ETextureBuildState State, T None, T Placeholder, T Compiled)
	{
		switch (State)
		{
		case StandIn::ETextureBuildState::NoPlatformData:
			return None;
		case StandIn::ETextureBuildState::Compiling:
			return Placeholder;
		case StandIn::ETextureBuildState::Compiled:
			break;
		}
		return Compiled;
	}
} // namespace

#if WITH_EDITOR
bool UTexture::IsDefaultTexture() const
{
	return false;
}

void UTexture::BlockOnAnyAsyncBuild()
{
	if (IsDefaultTexture())
	{
		StandInPostCompilation();
	}
	check(!IsDefaultTexture());
}

bool UTexture2D::IsDefaultTexture() const
{
	return StandInBuildState == StandIn::ETextureBuildState::Compiling;
}

void UTexture2D::StandInPostCompilation()
{
	StandInBuildState = StandIn::ETextureBuildState::Compiled;
	StandInUpdatePlatformData();
	StandIn::FAssetContentSeam::LinkStreaming(*this, StandInStreamingIndexOnceBuilt());
}
#endif

int64 FTexturePlatformData::GetPayloadSize(int32 MipBias) const
{
	// The engine reads the mip at MipBias unchecked.
	check(MipBias >= 0);
	if (bStandInVirtual && StandInVirtualPayloadBytes >= 0 && MipBias == StandInPayloadMipBias)
	{
		return StandInVirtualPayloadBytes;
	}
	if (MipBias >= StandInNumMips || StandInPixelFormat >= PF_MAX)
	{
		return 0;
	}
	const uint32 TopX = (uint32)StandInSizeX >> MipBias;
	const uint32 TopY = (uint32)StandInSizeY >> MipBias;
	return (int64)GPixelFormats[StandInPixelFormat].Get2DTextureSizeInBytes(TopX > 1 ? TopX : 1, TopY > 1 ? TopY : 1, (uint32)(StandInNumMips - MipBias));
}

void UTexture2D::StandInUpdatePlatformData()
{
	FTexturePlatformData Data;
	// Still compiling, the data is the texture's own all the same: only the resource is the
	// placeholder's, and GetPlatformData waits for the build.
	if (StandInBuildState != StandIn::ETextureBuildState::NoPlatformData)
	{
		Data.StandInSizeX = StandInContent.SizeX;
		Data.StandInSizeY = StandInContent.SizeY;
		Data.StandInPixelFormat = StandInContent.PixelFormat;
		Data.StandInNumMips = StandInContent.NumMips;
		Data.bStandInVirtual = StandInContent.bVirtual;
		Data.StandInVirtualPayloadBytes = StandInContent.VirtualPayloadBytes;
		Data.StandInPayloadMipBias = StandInContent.LODBias;
	}
	StandInPlatformData = Data;
}

int32 UTexture2D::StandInStreamingIndexOnceBuilt() const
{
	return StandInContent.bVirtual ? INDEX_NONE : StandInContent.StreamingIndex;
}

FTexturePlatformData* UTexture2D::GetPlatformData()
{
	return const_cast<FTexturePlatformData*>(static_cast<const UTexture2D*>(this)->GetPlatformData());
}

const FTexturePlatformData* UTexture2D::GetPlatformData() const
{
	// While the build runs the engine waits here for its data, which the stand-in has at hand.
	return &StandInPlatformData;
}

bool UTexture2D::IsCurrentlyVirtualTextured() const
{
#if WITH_EDITOR
	if (IsDefaultTexture())
	{
		return false;
	}
#endif
	return StandInBuildState == StandIn::ETextureBuildState::Compiled && StandInContent.bVirtual;
}

int32 UTexture2D::StandInCachedLODBias() const
{
	// Worked out from the built size, so none without platform data, and the placeholder's (none)
	// while compiling; never more than drops all but the last mip.
	if (StandInBuildState != StandIn::ETextureBuildState::Compiled)
	{
		return 0;
	}
	const int32 MaxBias = StandInContent.NumMips > 1 ? StandInContent.NumMips - 1 : 0;
	return StandInContent.LODBias < 0 ? 0 : (StandInContent.LODBias > MaxBias ? MaxBias : StandInContent.LODBias);
}

int32 UTexture2D::GetSizeX() const
{
	return InBuildState<int32>(StandInBuildState, 0, PlaceholderSize, StandInContent.SizeX);
}

int32 UTexture2D::GetSizeY() const
{
	return InBuildState<int32>(StandInBuildState, 0, PlaceholderSize, StandInContent.SizeY);
}

int32 UTexture2D::GetNumMips() const
{
	return InBuildState<int32>(StandInBuildState, 0, 1, StandInContent.NumMips);
}

EPixelFormat UTexture2D::GetPixelFormat(uint32 /*LayerIndex*/) const
{
	return InBuildState<EPixelFormat>(StandInBuildState, PF_Unknown, PlaceholderFormat, StandInContent.PixelFormat);
}

void UTexture2D::GetResourceSizeEx(FResourceSizeEx& CumulativeResourceSize)
{
	Super::GetResourceSizeEx(CumulativeResourceSize);
	const EResourceSizeMode::Type Mode = CumulativeResourceSize.GetResourceSizeMode();
	++StandInMeasureCounts[Mode == EResourceSizeMode::Exclusive ? 0 : 1];
	// In EstimatedTotal mode the object's own memory counts as dedicated system bytes, whatever the
	// state of its platform data; the record's estimate holds it.
	const SIZE_T ObjectBytes = (Mode == EResourceSizeMode::Exclusive) ? 0 : StandInContent.EstimatedTotal.DedicatedSystem;
	switch (StandInBuildState)
	{
	case StandIn::ETextureBuildState::NoPlatformData:
		CumulativeResourceSize.AddDedicatedSystemMemoryBytes(ObjectBytes);
		return;
	case StandIn::ETextureBuildState::Compiling:
		CumulativeResourceSize.AddDedicatedVideoMemoryBytes(PlaceholderVideoBytes);
		CumulativeResourceSize.AddDedicatedSystemMemoryBytes(ObjectBytes);
		return;
	case StandIn::ETextureBuildState::Compiled:
		break;
	}
	const StandIn::FTextureResourceAmounts& Amounts = (Mode == EResourceSizeMode::Exclusive) ? StandInContent.Exclusive : StandInContent.EstimatedTotal;
	// A virtual texture's pixels live in the virtual texture pool, which no texture counts.
	CumulativeResourceSize.AddDedicatedVideoMemoryBytes(StandInContent.bVirtual ? 0 : Amounts.DedicatedVideo);
	CumulativeResourceSize.AddDedicatedSystemMemoryBytes(Amounts.DedicatedSystem);
	CumulativeResourceSize.AddUnknownMemoryBytes(Amounts.Unknown);
}
