#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace StandInAssetsJson
{
	// Engine enum spellings Assets.json may use instead of numbers. Exact, case-sensitive names.
	bool FindPixelFormatByName(std::string_view Name, int32_t& OutValue);    // "PF_DXT1" -> 5
	bool FindTextureGroupByName(std::string_view Name, int32_t& OutValue);   // "TEXTUREGROUP_UI" -> 16
	bool FindBlendModeByName(std::string_view Name, int32_t& OutValue);      // "BLEND_Translucent" -> 2
	bool FindMipGenSettingsByName(std::string_view Name, int32_t& OutValue); // "TMGS_NoMipmaps" -> 13

	// Every name the two Find functions above take, each at its value: the lists a test holds
	// against the names the engine modules write, so that the two cannot drift apart.
	std::span<const char* const> GetPixelFormatNames();
	std::span<const char* const> GetTextureGroupNames();
} // namespace StandInAssetsJson
