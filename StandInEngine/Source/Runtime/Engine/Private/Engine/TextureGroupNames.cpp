/*
 * Keeps the one table of texture group identifiers, indexed by group value, and builds from it
 * both the name lookup for a group and the reflected TextureGroup enum. A static_assert ties the
 * table's length to TEXTUREGROUP_MAX, so adding a group to the enum without a name here stops the
 * build.
 */
#include "Engine/Texture.h"
#include "UObject/Class.h"

namespace
{
	// Identifiers indexed by value; every group the enum declares.
	const TCHAR* const TextureGroupNames[] = {
	    TEXT("TEXTUREGROUP_World"),
	    TEXT("TEXTUREGROUP_WorldNormalMap"),
	    TEXT("TEXTUREGROUP_WorldSpecular"),
	    TEXT("TEXTUREGROUP_Character"),
	    TEXT("TEXTUREGROUP_CharacterNormalMap"),
	    TEXT("TEXTUREGROUP_CharacterSpecular"),
	    TEXT("TEXTUREGROUP_Weapon"),
	    TEXT("TEXTUREGROUP_WeaponNormalMap"),
	    TEXT("TEXTUREGROUP_WeaponSpecular"),
	    TEXT("TEXTUREGROUP_Vehicle"),
	    TEXT("TEXTUREGROUP_VehicleNormalMap"),
	    TEXT("TEXTUREGROUP_VehicleSpecular"),
	    TEXT("TEXTUREGROUP_Cinematic"),
	    TEXT("TEXTUREGROUP_Effects"),
	    TEXT("TEXTUREGROUP_EffectsNotFiltered"),
	    TEXT("TEXTUREGROUP_Skybox"),
	    TEXT("TEXTUREGROUP_UI"),
	    TEXT("TEXTUREGROUP_Lightmap"),
	    TEXT("TEXTUREGROUP_RenderTarget"),
	    TEXT("TEXTUREGROUP_MobileFlattened"),
	    TEXT("TEXTUREGROUP_ProcBuilding_Face"),
	    TEXT("TEXTUREGROUP_ProcBuilding_LightMap"),
	    TEXT("TEXTUREGROUP_Shadowmap"),
	    TEXT("TEXTUREGROUP_ColorLookupTable"),
	    TEXT("TEXTUREGROUP_Terrain_Heightmap"),
	    TEXT("TEXTUREGROUP_Terrain_Weightmap"),
	    TEXT("TEXTUREGROUP_Bokeh"),
	    TEXT("TEXTUREGROUP_IESLightProfile"),
	    TEXT("TEXTUREGROUP_Pixels2D"),
	    TEXT("TEXTUREGROUP_HierarchicalLOD"),
	    TEXT("TEXTUREGROUP_Impostor"),
	    TEXT("TEXTUREGROUP_ImpostorNormalDepth"),
	    TEXT("TEXTUREGROUP_8BitData"),
	    TEXT("TEXTUREGROUP_16BitData"),
	    TEXT("TEXTUREGROUP_Project01"),
	    TEXT("TEXTUREGROUP_Project02"),
	    TEXT("TEXTUREGROUP_Project03"),
	    TEXT("TEXTUREGROUP_Project04"),
	    TEXT("TEXTUREGROUP_Project05"),
	    TEXT("TEXTUREGROUP_Project06"),
	    TEXT("TEXTUREGROUP_Project07"),
	    TEXT("TEXTUREGROUP_Project08"),
	    TEXT("TEXTUREGROUP_Project09"),
	    TEXT("TEXTUREGROUP_Project10"),
	    TEXT("TEXTUREGROUP_Project11"),
	    TEXT("TEXTUREGROUP_Project12"),
	    TEXT("TEXTUREGROUP_Project13"),
	    TEXT("TEXTUREGROUP_Project14"),
	    TEXT("TEXTUREGROUP_Project15"),
	    TEXT("TEXTUREGROUP_Project16"),
	    TEXT("TEXTUREGROUP_Project17"),
	    TEXT("TEXTUREGROUP_Project18"),
	    TEXT("TEXTUREGROUP_Project19"),
	    TEXT("TEXTUREGROUP_Project20"),
	    TEXT("TEXTUREGROUP_Project21"),
	    TEXT("TEXTUREGROUP_Project22"),
	    TEXT("TEXTUREGROUP_Project23"),
	    TEXT("TEXTUREGROUP_Project24"),
	    TEXT("TEXTUREGROUP_Project25"),
	    TEXT("TEXTUREGROUP_Project26"),
	    TEXT("TEXTUREGROUP_Project27"),
	    TEXT("TEXTUREGROUP_Project28"),
	    TEXT("TEXTUREGROUP_Project29"),
	    TEXT("TEXTUREGROUP_Project30"),
	    TEXT("TEXTUREGROUP_Project31"),
	    TEXT("TEXTUREGROUP_Project32"),
	};
	// Element count of the table, computed from its size so it follows any edit to the list.
	constexpr int32 NumTextureGroupNames = (int32)(sizeof(TextureGroupNames) / sizeof(TextureGroupNames[0]));
	static_assert(NumTextureGroupNames == TEXTUREGROUP_MAX, "one name per texture group");
} // namespace

// Returns a pointer into the static table of literals, so the string stays valid and must not be
// freed.
const TCHAR* UTexture::GetTextureGroupString(TextureGroup InGroup)
{
	// A value outside the enum reads as the default group.
	const int32 Index = (int32)InGroup;
	// Worked: TEXTUREGROUP_MAX, or any negative value, fails the range test and returns the name
	// at index TEXTUREGROUP_World.
	return Index >= 0 && Index < NumTextureGroupNames ? TextureGroupNames[Index] : TextureGroupNames[TEXTUREGROUP_World];
}

template <>
UEnum* StaticEnum<TextureGroup>()
{
	// An immediately invoked lambda fills the entries once, on the first call; each later call
	// gets the same UEnum.
	static UEnum* Enum = []
	{
		TArray<UEnum::FStandInEntry> Entries;
		for (int32 Index = 0; Index < NumTextureGroupNames; ++Index)
		{
			// Each group's value is its index, the same mapping GetTextureGroupString relies on.
			Entries.Add({TextureGroupNames[Index], Index});
		}
		// MAX is added once, after every real group, so it has a reflected name while staying
		// outside the range GetTextureGroupString accepts.
		Entries.Add({TEXT("TEXTUREGROUP_MAX"), TEXTUREGROUP_MAX});
		return new UEnum(TEXT("TextureGroup"), TEXT("/Script/Engine"), UEnum::ECppForm::Regular, Entries);
	}();
	return Enum;
}
