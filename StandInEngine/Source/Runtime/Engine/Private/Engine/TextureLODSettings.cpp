/*
 * Works out how many top mips a texture drops, from the LOD group settings of the single active
 * device profile. UDeviceProfileManager::Get makes the manager and one profile on first use,
 * filling the profile with one group per TextureGroup value in enum order. CalculateLODBias
 * indexes that array by group, and the FDeviceProfileContent functions read, replace or reset its
 * entries.
 */
#include "Engine/TextureLODSettings.h"

#include "DeviceProfiles/DeviceProfile.h"
#include "DeviceProfiles/DeviceProfileManager.h"
#include "Engine/Texture2D.h"
#include "StandIn/DeviceProfileContent.h"
#include "Templates/Casts.h"
#include "UObject/UObjectGlobals.h"

STANDIN_IMPLEMENT_CLASS(UTextureLODSettings, "TextureLODSettings", "/Script/Engine", CLASS_Native | CLASS_Intrinsic)
STANDIN_IMPLEMENT_CLASS(UDeviceProfile, "DeviceProfile", "/Script/Engine", CLASS_Native | CLASS_Intrinsic)
STANDIN_IMPLEMENT_CLASS(UDeviceProfileManager, "DeviceProfileManager", "/Script/Engine", CLASS_Native | CLASS_Intrinsic)

namespace
{
	// The mip levels above one pixel of a side of that size, rounded up: 0 for 1, 11 for 2048 and
	// for 1500.
	int32 CeilLogTwo(int32 Size)
	{
		int32 Levels = 0;
		// The cap keeps the shift at 30 or less; a size of 0 or less gives 0.
		while (Levels < 31 && (1 << Levels) < Size)
		{
			++Levels;
		}
		return Levels;
	}

	// Whole mip levels below the size, rounded down: 0 for 1 or less, 11 for 2048, 10 for 1500.
	int32 FloorLogTwo(int32 Size)
	{
		int32 Levels = 0;
		while (Levels < 30 && (2 << Levels) <= Size)
		{
			++Levels;
		}
		return Levels;
	}

	// The groups every profile inherits from [GlobalDefaults DeviceProfile]: sizes 1 to 16384
	// (Bokeh 256), no bias, and no mips for the UI and data groups.
	TArray<FTextureLODGroup> DefaultTextureLODGroups()
	{
		TArray<FTextureLODGroup> Groups;
		for (int32 Index = 0; Index < TEXTUREGROUP_MAX; ++Index)
		{
			// Entries are added in index order, so each group's entry sits at its own value and
			// TextureLODGroups[Group] finds it.
			FTextureLODGroup& Group = Groups.Emplace_GetRef();
			Group.Group = (TextureGroup)Index;
			if (Index == TEXTUREGROUP_Bokeh)
			{
				Group.MaxLODSize = 256;
			}
			if (Index == TEXTUREGROUP_UI || Index == TEXTUREGROUP_8BitData || Index == TEXTUREGROUP_16BitData)
			{
				Group.MipGenSettings = TMGS_NoMipmaps;
			}
		}
		return Groups;
	}
} // namespace

int32 UTextureLODSettings::CalculateLODBias(const UTexture* Texture, bool /*bIncCinematicMips*/) const
{
	// The surface is the platform data's: empty without a renderer, so no mip is dropped.
	const UTexture2D* Texture2D = Cast<UTexture2D>(Texture);
	// Cast yields null for anything but a UTexture2D, so other texture classes get 0 too.
	if (Texture2D == nullptr || Texture2D->GetSizeX() <= 0 || Texture2D->GetSizeY() <= 0)
	{
		return 0;
	}
	PRAGMA_DISABLE_DEPRECATION_WARNINGS
	return CalculateLODBias(Texture2D->GetSizeX(), Texture2D->GetSizeY(), 0, Texture->LODGroup, 0, 0, TMGS_FromTextureGroup, false);
	PRAGMA_ENABLE_DEPRECATION_WARNINGS
}

int32 UTextureLODSettings::CalculateLODBias(int32 Width, int32 Height, int32 MaxSize, int32 LODGroup, int32 LODBias, int32 NumCinematicMipLevels,
                                            TextureMipGenSettings MipGenSetting, bool bVirtualTexture) const
{
	checkf(LODGroup >= 0 && LODGroup < TextureLODGroups.Num(), TEXT("LODGroup %d out of range"), LODGroup);
	const FTextureLODGroup& Group = TextureLODGroups[LODGroup];
	const TextureMipGenSettings MipGen = (MipGenSetting == TMGS_FromTextureGroup) ? (TextureMipGenSettings)Group.MipGenSettings.GetValue() : MipGenSetting;
	// Without mips there is nothing to drop, unless the texture is virtual.
	if (MipGen == TMGS_NoMipmaps && !bVirtualTexture)
	{
		return 0;
	}

	// Worked: 2048x1024 gives TextureMaxLOD 11. With bias 0, MinLODSize 1 and MaxLODSize 256
	// (Bokeh's default), MinLOD is 0 and MaxLOD is 8, so WantedMaxLOD clamps from 11 to 8 and the
	// result is 3 mips dropped.
	const int32 TextureMaxLOD = FloorLogTwo(Width > Height ? Width : Height);
	int32 UsedLODBias = LODBias + (bVirtualTexture ? Group.LODBias_VT : Group.LODBias);
	if (!bVirtualTexture)
	{
		UsedLODBias += NumCinematicMipLevels;
	}

	const int32 MinLOD = CeilLogTwo(Group.MinLODSize);
	// A virtual texture whose MaxLODSize_VT is 0 or less takes its own top level, so nothing caps
	// it.
	int32 MaxLOD = bVirtualTexture ? (Group.MaxLODSize_VT > 0 ? CeilLogTwo(Group.MaxLODSize_VT) : TextureMaxLOD) : CeilLogTwo(Group.MaxLODSize);
	if (MaxSize > 0)
	{
		const int32 MaxSizeLOD = CeilLogTwo(MaxSize);
		MaxLOD = MaxSizeLOD < MaxLOD ? MaxSizeLOD : MaxLOD;
	}
	int32 WantedMaxLOD = TextureMaxLOD - UsedLODBias;
	WantedMaxLOD = WantedMaxLOD < MinLOD ? MinLOD : (WantedMaxLOD > MaxLOD ? MaxLOD : WantedMaxLOD);
	// The second clamp keeps the result between 0 and TextureMaxLOD even when MinLOD exceeds the
	// texture's levels.
	WantedMaxLOD = WantedMaxLOD < 0 ? 0 : (WantedMaxLOD > TextureMaxLOD ? TextureMaxLOD : WantedMaxLOD);
	return TextureMaxLOD - WantedMaxLOD;
}

TextureMipGenSettings UTextureLODSettings::GetTextureMipGenSettings(int32 InLODGroup) const
{
	checkf(InLODGroup >= 0 && InLODGroup < TextureLODGroups.Num(), TEXT("LODGroup %d out of range"), InLODGroup);
	return (TextureMipGenSettings)TextureLODGroups[InLODGroup].MipGenSettings.GetValue();
}

UTextureLODSettings* UDeviceProfile::GetTextureLODSettings() const
{
	// The profile is itself the LOD settings object; const_cast only drops const for the return
	// type.
	return const_cast<UDeviceProfile*>(this);
}

UDeviceProfileManager& UDeviceProfileManager::Get(bool /*bFromPostCDOContruct*/)
{
	// Built on the first call; every later call returns the same manager and profile, and the
	// parameter is ignored.
	static UDeviceProfileManager* Manager = []
	{
		UDeviceProfileManager* Made = NewObject<UDeviceProfileManager>(nullptr, UDeviceProfileManager::StaticClass(), FName(TEXT("DeviceProfileManager")), RF_Standalone);
		Made->ActiveProfile = NewObject<UDeviceProfile>(Made, UDeviceProfile::StaticClass(), FName(TEXT("WindowsEditor")), RF_Standalone);
		Made->ActiveProfile->TextureLODGroups = DefaultTextureLODGroups();
		return Made;
	}();
	return *Manager;
}

UDeviceProfile* UDeviceProfileManager::GetActiveProfile() const
{
	return ActiveProfile;
}

FTextureLODGroup StandIn::FDeviceProfileContent::GetTextureLODGroup(TextureGroup Group)
{
	// Returns a copy; Group must lie below TEXTUREGROUP_MAX, the array's length after Get or
	// ResetTextureLODGroups.
	return UDeviceProfileManager::Get().GetActiveProfile()->TextureLODGroups[Group];
}

void StandIn::FDeviceProfileContent::SetTextureLODGroup(const FTextureLODGroup& Settings)
{
	UDeviceProfile* Profile = UDeviceProfileManager::Get().GetActiveProfile();
	// Replaces the whole entry, with the Group field of Settings picking the slot.
	Profile->TextureLODGroups[Settings.Group.GetValue()] = Settings;
}

void StandIn::FDeviceProfileContent::ResetTextureLODGroups()
{
	UDeviceProfileManager::Get().GetActiveProfile()->TextureLODGroups = DefaultTextureLODGroups();
}
