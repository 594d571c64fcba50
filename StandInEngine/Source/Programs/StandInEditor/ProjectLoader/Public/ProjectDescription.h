#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The project the stand-in editor opens, as read from Assets.json: plain data, no engine types.
namespace StandInAssetsJson
{
	// Bytes a resource reports for one GetResourceSizeEx mode, split by where they live.
	struct FResourceAmountsDesc
	{
		uint64_t DedicatedVideo = 0;
		uint64_t DedicatedSystem = 0;
		uint64_t Unknown = 0;

		bool operator==(const FResourceAmountsDesc&) const = default;
	};

	struct FAssetRecordDesc
	{
		std::string ObjectPath;       // verbatim, UTF-8, e.g. "/Game/Textures/T_Rock_D.T_Rock_D"
		std::string PackageName;      // text before the last '.', "/Game/Textures/T_Rock_D"
		std::string AssetName;        // text after the last '.', "T_Rock_D"
		std::string ClassPath;        // always the full class path, "/Script/Engine.Texture2D"
		std::string LoadsAsClassPath; // full class path of the object the package holds; equals ClassPath when "loadsAs" is absent
		bool bLoadFails = false;
		bool bLoaded = false;
		bool bFiltered = false; // "filtered": hidden by the registry's own filtering

		// Texture fields (classes derived from Texture2D)
		int32_t SizeX = 0;
		int32_t SizeY = 0;
		uint8_t PixelFormat = 0;
		int32_t StreamingIndex = -1;
		uint8_t LODGroup = 0;
		FResourceAmountsDesc EstimatedTotal;
		FResourceAmountsDesc Exclusive;
		bool bCompiled = false; // "compiled": built as it loads, instead of still compiling after the load
		int32_t NumMips = 0;    // "numMips": the built mip chain's length; 0 (absent) for the full chain
		bool bNeverStream = false;
		bool bVirtual = false;     // "virtual": built as a virtual texture
		int64_t PayloadBytes = -1; // "payloadBytes": a virtual texture's tile payload at its LOD bias; -1 (absent) to sum its mips
		int32_t LODBias = 0;       // "lodBias": mips the LOD settings drop once it is built
		// "tags": absent, the tags the engine would have written at the last save, from the fields
		// above; null, none (a cooked package, or one saved before the tags existed); an object,
		// those names and texts, in file order, whatever they say.
		enum class ETags : uint8_t
		{
			FromFields,
			None,
			Given,
		};
		ETags TagsKind = ETags::FromFields;
		std::vector<std::pair<std::string, std::string>> Tags;

		// Material fields (classes derived from Material)
		bool bTwoSided = false;
		int32_t BlendMode = 0;

		bool operator==(const FAssetRecordDesc&) const = default;
	};

	// "textureLODGroups": one texture group of the active device profile as the project sets it;
	// a field left out keeps the engine's default for the group (-1 here).
	struct FTextureLODGroupDesc
	{
		uint8_t Group = 0;
		int32_t LODBias = -1;
		int32_t LODBias_VT = -1;
		int32_t MinLODSize = -1;
		int32_t MaxLODSize = -1;
		int32_t MaxLODSize_VT = -1;
		int32_t MipGenSettings = -1;

		bool operator==(const FTextureLODGroupDesc&) const = default;
	};

	struct FProjectDesc
	{
		std::vector<FAssetRecordDesc> Assets; // in the order the registry returns them
		std::vector<FTextureLODGroupDesc> TextureLODGroups;

		bool operator==(const FProjectDesc&) const = default;
	};
} // namespace StandInAssetsJson
