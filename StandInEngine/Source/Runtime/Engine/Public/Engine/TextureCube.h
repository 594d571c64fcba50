#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"

// A cube map: a texture, but not a two-dimensional one.
class ENGINE_API UTextureCube : public UTexture
{
	STANDIN_DECLARE_CLASS(UTextureCube, UTexture, ENGINE_API)
};
