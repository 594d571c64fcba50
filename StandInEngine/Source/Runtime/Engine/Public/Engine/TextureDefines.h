/*
 * Declares the texture group, mip generation and power-of-two setting enums, giving explicit
 * values to the first two. It also declares the StaticEnum specialisations that give each enum its
 * reflected UEnum. TEXTUREGROUP_MAX and TMGS_MAX count the entries before them and are not meant
 * as values to assign.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ReflectedTypeAccessors.h"

// The texture group a texture belongs to; the group's settings decide filtering and LOD bias.
// Saved assets hold these numbers, so they never move.
enum TextureGroup : int
{
	// The default group: FTextureLODGroup and UTexture start with it, and GetTextureGroupString
	// falls back to its name for a value that names no group.
	TEXTUREGROUP_World = 0,
	TEXTUREGROUP_WorldNormalMap = 1,
	TEXTUREGROUP_WorldSpecular = 2,
	TEXTUREGROUP_Character = 3,
	TEXTUREGROUP_CharacterNormalMap = 4,
	TEXTUREGROUP_CharacterSpecular = 5,
	TEXTUREGROUP_Weapon = 6,
	TEXTUREGROUP_WeaponNormalMap = 7,
	TEXTUREGROUP_WeaponSpecular = 8,
	TEXTUREGROUP_Vehicle = 9,
	TEXTUREGROUP_VehicleNormalMap = 10,
	TEXTUREGROUP_VehicleSpecular = 11,
	TEXTUREGROUP_Cinematic = 12,
	TEXTUREGROUP_Effects = 13,
	TEXTUREGROUP_EffectsNotFiltered = 14,
	TEXTUREGROUP_Skybox = 15,
	TEXTUREGROUP_UI = 16,
	TEXTUREGROUP_Lightmap = 17,
	TEXTUREGROUP_RenderTarget = 18,
	TEXTUREGROUP_MobileFlattened = 19,
	TEXTUREGROUP_ProcBuilding_Face = 20,
	TEXTUREGROUP_ProcBuilding_LightMap = 21,
	TEXTUREGROUP_Shadowmap = 22,
	TEXTUREGROUP_ColorLookupTable = 23,
	TEXTUREGROUP_Terrain_Heightmap = 24,
	TEXTUREGROUP_Terrain_Weightmap = 25,
	TEXTUREGROUP_Bokeh = 26,
	TEXTUREGROUP_IESLightProfile = 27,
	TEXTUREGROUP_Pixels2D = 28,
	TEXTUREGROUP_HierarchicalLOD = 29,
	TEXTUREGROUP_Impostor = 30,
	TEXTUREGROUP_ImpostorNormalDepth = 31,
	TEXTUREGROUP_8BitData = 32,
	TEXTUREGROUP_16BitData = 33,
	// Project01 to Project32 take 34 to 65 in order, so each one's value is 33 plus its number;
	// for example, Project10 is 43.
	TEXTUREGROUP_Project01 = 34,
	TEXTUREGROUP_Project02 = 35,
	TEXTUREGROUP_Project03 = 36,
	TEXTUREGROUP_Project04 = 37,
	TEXTUREGROUP_Project05 = 38,
	TEXTUREGROUP_Project06 = 39,
	TEXTUREGROUP_Project07 = 40,
	TEXTUREGROUP_Project08 = 41,
	TEXTUREGROUP_Project09 = 42,
	TEXTUREGROUP_Project10 = 43,
	TEXTUREGROUP_Project11 = 44,
	TEXTUREGROUP_Project12 = 45,
	TEXTUREGROUP_Project13 = 46,
	TEXTUREGROUP_Project14 = 47,
	TEXTUREGROUP_Project15 = 48,
	TEXTUREGROUP_Project16 = 49,
	TEXTUREGROUP_Project17 = 50,
	TEXTUREGROUP_Project18 = 51,
	TEXTUREGROUP_Project19 = 52,
	TEXTUREGROUP_Project20 = 53,
	TEXTUREGROUP_Project21 = 54,
	TEXTUREGROUP_Project22 = 55,
	TEXTUREGROUP_Project23 = 56,
	TEXTUREGROUP_Project24 = 57,
	TEXTUREGROUP_Project25 = 58,
	TEXTUREGROUP_Project26 = 59,
	TEXTUREGROUP_Project27 = 60,
	TEXTUREGROUP_Project28 = 61,
	TEXTUREGROUP_Project29 = 62,
	TEXTUREGROUP_Project30 = 63,
	TEXTUREGROUP_Project31 = 64,
	TEXTUREGROUP_Project32 = 65,
	// 66 is one past the last group: it is the number of groups, not a group of its own.
	TEXTUREGROUP_MAX = 66,
};

// How a texture's mips are made; TMGS_FromTextureGroup takes its group's setting.
enum TextureMipGenSettings : int
{
	// At 0, the setting of the texture's group applies: FTextureLODGroup::MipGenSettings, which is
	// TMGS_SimpleAverage unless the profile sets it.
	TMGS_FromTextureGroup = 0,
	TMGS_SimpleAverage = 1,
	// Sharpen0 to Sharpen10 take 2 to 12, so each value is two more than the digit in its name;
	// for example, Sharpen7 is 9.
	TMGS_Sharpen0 = 2,
	TMGS_Sharpen1 = 3,
	TMGS_Sharpen2 = 4,
	TMGS_Sharpen3 = 5,
	TMGS_Sharpen4 = 6,
	TMGS_Sharpen5 = 7,
	TMGS_Sharpen6 = 8,
	TMGS_Sharpen7 = 9,
	TMGS_Sharpen8 = 10,
	TMGS_Sharpen9 = 11,
	TMGS_Sharpen10 = 12,
	TMGS_NoMipmaps = 13,
	TMGS_LeaveExistingMips = 14,
	// Blur1 to Blur5 follow at 15 to 19, so each value is 14 plus the digit in its name.
	TMGS_Blur1 = 15,
	TMGS_Blur2 = 16,
	TMGS_Blur3 = 17,
	TMGS_Blur4 = 18,
	TMGS_Blur5 = 19,
	TMGS_Unfiltered = 20,
	TMGS_Angular = 21,
	// 22 is one past the last setting, which makes it a count of the settings.
	TMGS_MAX = 22,
};

// Whether a texture's build takes its source to power-of-two sides.
namespace ETexturePowerOfTwoSetting
{
	// No explicit values are given, so None is 0 and each following entry is one more;
	// ResizeToSpecificResolution is 5. Inserting an entry in the middle would shift every value
	// after it.
	enum Type : int
	{
		None,
		PadToPowerOfTwo,
		PadToSquarePowerOfTwo,
		StretchToPowerOfTwo,
		StretchToSquarePowerOfTwo,
		ResizeToSpecificResolution,
	};
} // namespace ETexturePowerOfTwoSetting

// The reflected enums, as the generated code declares them for this module's UENUMs.
template <>
ENGINE_API UEnum* StaticEnum<TextureGroup>();
// Each specialisation is declared here with ENGINE_API, so other modules link against the engine
// module's definition.
template <>
ENGINE_API UEnum* StaticEnum<TextureMipGenSettings>();
template <>
ENGINE_API UEnum* StaticEnum<ETexturePowerOfTwoSetting::Type>();
