/*
 * Maps the exact spellings of four engine enums to their integer values, for JSON that names a
 * value instead of giving its number. The pixel format, texture group and mip generation tables
 * list names in value order, so a name's index is its value. The blend mode table pairs each name
 * with an explicit value because two aliases reuse earlier values. Each Find function builds a
 * hash map from its table on the first call, keeps it in a function-local static and reuses it
 * afterwards. Only the pixel format and texture group tables are exposed directly, as spans.
 */
#include "EngineEnumNames.h"

#include <unordered_map>

namespace StandInAssetsJson
{
	namespace
	{
		// EPixelFormat names, indexed by value.
		constexpr const char* PixelFormatNames[] = {
		    "PF_Unknown",
		    "PF_A32B32G32R32F",
		    "PF_B8G8R8A8",
		    "PF_G8",
		    "PF_G16",
		    "PF_DXT1",
		    "PF_DXT3",
		    "PF_DXT5",
		    "PF_UYVY",
		    "PF_FloatRGB",
		    "PF_FloatRGBA",
		    "PF_DepthStencil",
		    "PF_ShadowDepth",
		    "PF_R32_FLOAT",
		    "PF_G16R16",
		    "PF_G16R16F",
		    "PF_G16R16F_FILTER",
		    "PF_G32R32F",
		    "PF_A2B10G10R10",
		    "PF_A16B16G16R16",
		    "PF_D24",
		    "PF_R16F",
		    "PF_R16F_FILTER",
		    "PF_BC5",
		    "PF_V8U8",
		    "PF_A1",
		    "PF_FloatR11G11B10",
		    "PF_A8",
		    "PF_R32_UINT",
		    "PF_R32_SINT",
		    "PF_PVRTC2",
		    "PF_PVRTC4",
		    "PF_R16_UINT",
		    "PF_R16_SINT",
		    "PF_R16G16B16A16_UINT",
		    "PF_R16G16B16A16_SINT",
		    "PF_R5G6B5_UNORM",
		    "PF_R8G8B8A8",
		    "PF_A8R8G8B8",
		    "PF_BC4",
		    "PF_R8G8",
		    "PF_ATC_RGB",
		    "PF_ATC_RGBA_E",
		    "PF_ATC_RGBA_I",
		    "PF_X24_G8",
		    "PF_ETC1",
		    "PF_ETC2_RGB",
		    "PF_ETC2_RGBA",
		    "PF_R32G32B32A32_UINT",
		    "PF_R16G16_UINT",
		    "PF_ASTC_4x4",
		    "PF_ASTC_6x6",
		    "PF_ASTC_8x8",
		    "PF_ASTC_10x10",
		    "PF_ASTC_12x12",
		    "PF_BC6H",
		    "PF_BC7",
		    "PF_R8_UINT",
		    "PF_L8",
		    "PF_XGXR8",
		    "PF_R8G8B8A8_UINT",
		    "PF_R8G8B8A8_SNORM",
		    "PF_R16G16B16A16_UNORM",
		    "PF_R16G16B16A16_SNORM",
		    "PF_PLATFORM_HDR_0",
		    "PF_PLATFORM_HDR_1",
		    "PF_PLATFORM_HDR_2",
		    "PF_NV12",
		    "PF_R32G32_UINT",
		    "PF_ETC2_R11_EAC",
		    "PF_ETC2_RG11_EAC",
		    "PF_R8",
		    "PF_B5G5R5A1_UNORM",
		};

		// TextureGroup names, indexed by value.
		constexpr const char* TextureGroupNames[] = {
		    "TEXTUREGROUP_World",
		    "TEXTUREGROUP_WorldNormalMap",
		    "TEXTUREGROUP_WorldSpecular",
		    "TEXTUREGROUP_Character",
		    "TEXTUREGROUP_CharacterNormalMap",
		    "TEXTUREGROUP_CharacterSpecular",
		    "TEXTUREGROUP_Weapon",
		    "TEXTUREGROUP_WeaponNormalMap",
		    "TEXTUREGROUP_WeaponSpecular",
		    "TEXTUREGROUP_Vehicle",
		    "TEXTUREGROUP_VehicleNormalMap",
		    "TEXTUREGROUP_VehicleSpecular",
		    "TEXTUREGROUP_Cinematic",
		    "TEXTUREGROUP_Effects",
		    "TEXTUREGROUP_EffectsNotFiltered",
		    "TEXTUREGROUP_Skybox",
		    "TEXTUREGROUP_UI",
		    "TEXTUREGROUP_Lightmap",
		    "TEXTUREGROUP_RenderTarget",
		    "TEXTUREGROUP_MobileFlattened",
		    "TEXTUREGROUP_ProcBuilding_Face",
		    "TEXTUREGROUP_ProcBuilding_LightMap",
		    "TEXTUREGROUP_Shadowmap",
		    "TEXTUREGROUP_ColorLookupTable",
		    "TEXTUREGROUP_Terrain_Heightmap",
		    "TEXTUREGROUP_Terrain_Weightmap",
		    "TEXTUREGROUP_Bokeh",
		    "TEXTUREGROUP_IESLightProfile",
		    "TEXTUREGROUP_Pixels2D",
		    "TEXTUREGROUP_HierarchicalLOD",
		    "TEXTUREGROUP_Impostor",
		    "TEXTUREGROUP_ImpostorNormalDepth",
		    "TEXTUREGROUP_8BitData",
		    "TEXTUREGROUP_16BitData",
		    "TEXTUREGROUP_Project01",
		    "TEXTUREGROUP_Project02",
		    "TEXTUREGROUP_Project03",
		    "TEXTUREGROUP_Project04",
		    "TEXTUREGROUP_Project05",
		    "TEXTUREGROUP_Project06",
		    "TEXTUREGROUP_Project07",
		    "TEXTUREGROUP_Project08",
		    "TEXTUREGROUP_Project09",
		    "TEXTUREGROUP_Project10",
		    "TEXTUREGROUP_Project11",
		    "TEXTUREGROUP_Project12",
		    "TEXTUREGROUP_Project13",
		    "TEXTUREGROUP_Project14",
		    "TEXTUREGROUP_Project15",
		    "TEXTUREGROUP_Project16",
		    "TEXTUREGROUP_Project17",
		    "TEXTUREGROUP_Project18",
		    "TEXTUREGROUP_Project19",
		    "TEXTUREGROUP_Project20",
		    "TEXTUREGROUP_Project21",
		    "TEXTUREGROUP_Project22",
		    "TEXTUREGROUP_Project23",
		    "TEXTUREGROUP_Project24",
		    "TEXTUREGROUP_Project25",
		    "TEXTUREGROUP_Project26",
		    "TEXTUREGROUP_Project27",
		    "TEXTUREGROUP_Project28",
		    "TEXTUREGROUP_Project29",
		    "TEXTUREGROUP_Project30",
		    "TEXTUREGROUP_Project31",
		    "TEXTUREGROUP_Project32",
		};

		// One blend mode spelling and the value it stands for; needed where a table's index cannot
		// be the value.
		struct FNamedValue
		{
			const char* Name;
			int32_t Value;
		};

		// EBlendMode names; the two aliases share their originals' values.
		constexpr FNamedValue BlendModeNames[] = {
		    {"BLEND_Opaque", 0},
		    {"BLEND_Masked", 1},
		    {"BLEND_Translucent", 2},
		    {"BLEND_Additive", 3},
		    {"BLEND_Modulate", 4},
		    {"BLEND_AlphaComposite", 5},
		    {"BLEND_AlphaHoldout", 6},
		    {"BLEND_TranslucentColoredTransmittance", 7},
		    {"BLEND_TranslucentGreyTransmittance", 2},
		    {"BLEND_ColoredTransmittanceOnly", 4},
		};

		// TextureMipGenSettings names, indexed by value.
		constexpr const char* MipGenSettingsNames[] = {
		    "TMGS_FromTextureGroup",  "TMGS_SimpleAverage", "TMGS_Sharpen0", "TMGS_Sharpen1", "TMGS_Sharpen2", "TMGS_Sharpen3",  "TMGS_Sharpen4",
		    "TMGS_Sharpen5",          "TMGS_Sharpen6",      "TMGS_Sharpen7", "TMGS_Sharpen8", "TMGS_Sharpen9", "TMGS_Sharpen10", "TMGS_NoMipmaps",
		    "TMGS_LeaveExistingMips", "TMGS_Blur1",         "TMGS_Blur2",    "TMGS_Blur3",    "TMGS_Blur4",    "TMGS_Blur5",     "TMGS_Unfiltered",
		    "TMGS_Angular",
		};

		using FNameMap = std::unordered_map<std::string_view, int32_t>;

		// Builds a name-to-value map in which each name's value is its position, so "PF_DXT1", at
		// index 5 of the pixel format table, maps to 5. If a name appeared twice, emplace would
		// keep the first index and ignore the later one.
		FNameMap MapIndexedNames(std::span<const char* const> Names)
		{
			FNameMap Map;
			for (size_t Index = 0; Index < Names.size(); ++Index)
			{
				Map.emplace(Names[Index], static_cast<int32_t>(Index));
			}
			return Map;
		}

		// Exact, case-sensitive lookup; on a miss it returns false and leaves OutValue as the
		// caller set it.
		bool Find(const FNameMap& Map, std::string_view Name, int32_t& OutValue)
		{
			const auto Found = Map.find(Name);
			if (Found == Map.end())
			{
				return false;
			}
			OutValue = Found->second;
			return true;
		}
	} // namespace

	// The span views the static array, so it stays valid for the whole run and its order is the
	// value order the lookups use.
	std::span<const char* const> GetPixelFormatNames()
	{
		return PixelFormatNames;
	}

	std::span<const char* const> GetTextureGroupNames()
	{
		return TextureGroupNames;
	}

	bool FindPixelFormatByName(std::string_view Name, int32_t& OutValue)
	{
		// A function-local static is built once, on the first call, and C++ guarantees that this
		// first build runs only once even if several threads call at the same time.
		static const FNameMap Map = MapIndexedNames(GetPixelFormatNames());
		return Find(Map, Name, OutValue);
	}

	bool FindTextureGroupByName(std::string_view Name, int32_t& OutValue)
	{
		static const FNameMap Map = MapIndexedNames(GetTextureGroupNames());
		return Find(Map, Name, OutValue);
	}

	bool FindBlendModeByName(std::string_view Name, int32_t& OutValue)
	{
		// Built from explicit pairs, not from indices, so both aliases land on shared values:
		// "BLEND_TranslucentGreyTransmittance" gives 2, the same as "BLEND_Translucent". The names
		// are all distinct, so no entry is dropped by emplace.
		static const FNameMap Map = []
		{
			FNameMap Names;
			for (const FNamedValue& Entry : BlendModeNames)
			{
				Names.emplace(Entry.Name, Entry.Value);
			}
			return Names;
		}();
		return Find(Map, Name, OutValue);
	}

	bool FindMipGenSettingsByName(std::string_view Name, int32_t& OutValue)
	{
		// The array converts straight to a span, so values are indices: "TMGS_FromTextureGroup" is
		// 0, the eleven Sharpen entries are 2 to 12, and "TMGS_NoMipmaps" is 13.
		static const FNameMap Map = MapIndexedNames(MipGenSettingsNames);
		return Find(Map, Name, OutValue);
	}
} // namespace StandInAssetsJson
