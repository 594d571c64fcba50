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
	// What the engine's own test would say, without its texture at hand, and why not.
	bool bStreaming = false;
	EKestraneQORINNotStreamingReason NotStreamingReason = EKestraneQORINNotStreamingReason::None;
	// A virtual texture: in the virtual texture pool, not in the figures beside it.
	bool bVirtual = false;
};

namespace KestraneQORIN
{
	// Measures one record from its tags with the device profile's texture groups; false, leaving
	// Out unspecified, when the record has no usable tags (Dimensions or Format missing, 0x0,
	// unknown, or any tag read whose text does not parse).
	bool EstimateTextureFromTags(const FAssetData& AssetData, const UTextureLODSettings& LODSettings, FKestraneQORINTextureTagEstimate& Out);

	// The texture audit of the records the texture scan lists, in its order, each measured from its
	// tags as saved on disk, against the threshold; no package is loaded. Every record counts in
	// NumScanned; those without usable tags count in NumWithoutUsableTags and nowhere else, virtual
	// ones as the loading audit counts them.
	FKestraneQORINTextureAuditResult EstimateTexturesFromRegistry(float MinSizeMB, int32 MaxEntries, EKestraneQORINAuditRows Rows);
} // namespace KestraneQORIN
