#pragma once

#include "CoreMinimal.h"
#include "AssetAudits.h"
#include "Engine/TextureDefines.h"
#include "PixelFormat.h"
#include "TextureAuditResult.h"

struct FAssetData;
class UTextureLODSettings;

// One texture's figures as its registry tags give them, without loading it.
struct FKestraneQORINTextureTagEstimate
{
	// The size after the build's power-of-two setting and size limits, before any LOD bias.
	int32 SizeX = 0;
	int32 SizeY = 0;
	EPixelFormat PixelFormat = PF_Unknown;
	TextureGroup LODGroup = TEXTUREGROUP_World;
	int32 NumMips = 0;
	// The mips the active device profile keeps of them: the LOD bias taken off, at least one.
	int32 NumMipsAllowed = 0;
	// The allowed mips' block-exact sum, without any platform's alignment.
	int64 Bytes = 0;
	// What the engine's own test would say, without its texture at hand.
	bool bStreaming = false;
	// A virtual texture: in the virtual texture pool, not in the figures beside it.
	bool bVirtual = false;
};

// The texture audit's figures estimated from registry tags, and what the estimate counts beside them.
struct FKestraneQORINRegistryTextureEstimateResult
{
	// Every record counts in NumScanned; only those with usable tags that are not virtual count in
	// the totals, the threshold count, the non-streaming count and the rows. Nothing is loaded, so
	// NumLoadFailures is 0.
	FKestraneQORINTextureAuditResult Textures;
	// Records whose tags are missing or do not parse: not measured.
	int32 NumWithoutUsableTags = 0;
	// Virtual textures, and the sum of their estimates at full residency.
	int32 NumVirtual = 0;
	int64 VirtualBytes = 0;
	// Every row's figures are estimated from tags (what an export marks on each row).
	bool bRowsEstimated = true;
};

namespace KestraneQORIN
{
	// Measures one record from its tags with the device profile's texture groups; false, leaving
	// Out unspecified, when the record has no usable tags (Dimensions or Format missing, 0x0,
	// unknown, or any tag read whose text does not parse).
	KESTRANEQORIN_API bool EstimateTextureFromTags(const FAssetData& AssetData, const UTextureLODSettings& LODSettings, FKestraneQORINTextureTagEstimate& Out);

	// The texture audit of the records the texture scan lists, in its order, each measured from its
	// tags as saved on disk, against the threshold; no package is loaded.
	KESTRANEQORIN_API FKestraneQORINRegistryTextureEstimateResult EstimateTexturesFromRegistry(float MinSizeMB, int32 MaxEntries, EKestraneQORINAuditRows Rows);
} // namespace KestraneQORIN
