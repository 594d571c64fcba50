#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture2D.h"

// A shadow map baked for a level's static lighting.
class ENGINE_API UShadowMapTexture2D : public UTexture2D
{
	STANDIN_DECLARE_CLASS(UShadowMapTexture2D, UTexture2D, ENGINE_API)
};
