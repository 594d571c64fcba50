#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "Engine/TextureDefines.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

class UTexture;

namespace StandIn
{
	struct FDeviceProfileContent;
}

// One texture group's settings in a device profile.
struct FTextureLODGroup
{
	TEnumAsByte<TextureGroup> Group = TEXTUREGROUP_World;
	int32 LODBias = 0;
	int32 LODBias_VT = 0;
	int32 MinLODSize = 1;
	int32 MaxLODSize = 16384;
	// 0: no limit of its own for a virtual texture.
	int32 MaxLODSize_VT = 0;
	TEnumAsByte<TextureMipGenSettings> MipGenSettings = TMGS_SimpleAverage;
};

// The texture groups of a device profile, and the LOD bias they give a texture.
class ENGINE_API UTextureLODSettings : public UObject
{
	STANDIN_DECLARE_CLASS(UTextureLODSettings, UObject, ENGINE_API)

public:
	// The mips the texture drops for this profile, from its platform data's size: 0 while it has
	// none (a commandlet without rendering, -nullrhi), the placeholder's while it compiles.
	int32 CalculateLODBias(const UTexture* Texture, bool bIncCinematicMips = true) const;

	// The mips a texture of that built size, group and bias drops for this profile: the texture's
	// bias, its group's and the global one, within the group's smallest and largest size and the
	// texture's MaxSize (when above 0); 0 for a texture without mips that is not virtual. The group
	// must be one of the profile's (a check).
	UE_DEPRECATED(5.8, "Use the CalculateLODBias that takes MinSize and bCurrentlyStreamableTexture.")
	int32 CalculateLODBias(int32 Width, int32 Height, int32 MaxSize, int32 LODGroup, int32 LODBias, int32 NumCinematicMipLevels, TextureMipGenSettings MipGenSetting,
	                       bool bVirtualTexture) const;

	// The group's mip generation; the group must be one of the profile's.
	TextureMipGenSettings GetTextureMipGenSettings(int32 InLODGroup) const;

protected:
	friend struct StandIn::FDeviceProfileContent;
	friend class UDeviceProfileManager;

	TArray<FTextureLODGroup> TextureLODGroups;
};
