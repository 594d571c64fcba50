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

int32 UTexture2D::GetSizeX() const
{
	return StandInContent.SizeX;
}

int32 UTexture2D::GetSizeY() const
{
	return StandInContent.SizeY;
}

EPixelFormat UTexture2D::GetPixelFormat(uint32 /*LayerIndex*/) const
{
	return StandInContent.PixelFormat;
}

void UTexture2D::GetResourceSizeEx(FResourceSizeEx& CumulativeResourceSize)
{
	Super::GetResourceSizeEx(CumulativeResourceSize);
	const EResourceSizeMode::Type Mode = CumulativeResourceSize.GetResourceSizeMode();
	++StandInMeasureCounts[Mode == EResourceSizeMode::Exclusive ? 0 : 1];
	const StandIn::FTextureResourceAmounts& Amounts = (Mode == EResourceSizeMode::Exclusive) ? StandInContent.Exclusive : StandInContent.EstimatedTotal;
	CumulativeResourceSize.AddDedicatedVideoMemoryBytes(Amounts.DedicatedVideo);
	CumulativeResourceSize.AddDedicatedSystemMemoryBytes(Amounts.DedicatedSystem);
	CumulativeResourceSize.AddUnknownMemoryBytes(Amounts.Unknown);
}
