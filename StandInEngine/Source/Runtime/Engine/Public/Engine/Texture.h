#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "Engine/StreamableRenderAsset.h"
#include "Engine/TextureDefines.h"

// Any texture asset.
class ENGINE_API UTexture : public UStreamableRenderAsset
{
	STANDIN_DECLARE_CLASS(UTexture, UStreamableRenderAsset, ENGINE_API)

public:
	TEnumAsByte<enum TextureGroup> LODGroup = TEXTUREGROUP_World;

	// The group's identifier, as TEXTUREGROUP_World; TEXTUREGROUP_World for a value that names no group.
	static const TCHAR* GetTextureGroupString(TextureGroup InGroup);
};
