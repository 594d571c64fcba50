#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture2D.h"

// A light map baked for a level's static lighting.
class ENGINE_API ULightMapTexture2D : public UTexture2D
{
	STANDIN_DECLARE_CLASS(ULightMapTexture2D, UTexture2D, ENGINE_API)
};
