#pragma once

#include "CoreMinimal.h"
#include "Engine/TextureDefines.h"
#include "PixelFormat.h"

// Why a texture has no streaming slot: the first of the engine's own reasons that applies, in the
// order it tests them, then what this run lacks.
enum class EKestraneQORINNotStreamingReason : uint8
{
	// It streams.
	None,
	NeverStream,
	UIGroup,
	// A single mip: nothing to stream in or out.
	NoMipmaps,
	NonPowerOfTwo,
	// No more mips than every texture keeps resident.
	TooFewMips,
	// No renderer, or -NoTextureStreaming: nothing streams in this run.
	NoStreamingManager,
	Unknown,
};

namespace KestraneQORIN
{
	// The reason's name in the exports; empty for None.
	inline const TCHAR* GetNotStreamingReasonName(EKestraneQORINNotStreamingReason Reason)
	{
		switch (Reason)
		{
		case EKestraneQORINNotStreamingReason::None:
			return TEXT("");
		case EKestraneQORINNotStreamingReason::NeverStream:
			return TEXT("NeverStream");
		case EKestraneQORINNotStreamingReason::UIGroup:
			return TEXT("UIGroup");
		case EKestraneQORINNotStreamingReason::NoMipmaps:
			return TEXT("NoMipmaps");
		case EKestraneQORINNotStreamingReason::NonPowerOfTwo:
			return TEXT("NonPowerOfTwo");
		case EKestraneQORINNotStreamingReason::TooFewMips:
			return TEXT("TooFewMips");
		case EKestraneQORINNotStreamingReason::NoStreamingManager:
			return TEXT("NoStreamingManager");
		case EKestraneQORINNotStreamingReason::Unknown:
			break;
		}
		return TEXT("Unknown");
	}
} // namespace KestraneQORIN

// Where a texture audit's figures come from.
enum class EKestraneQORINTextureSource : uint8
{
	// Each texture loaded, built and measured as the renderer holds it.
	Loaded,
	// Each record's asset registry tags, as saved on disk; no texture is loaded.
	Registry,
};

// One texture at or above the size threshold, as the report lists it and the exports write it; or
// one virtual texture, which the exports list apart.
struct FKestraneQORINTextureRow
{
	FString Path;
	// For a virtual texture, its size at full residency.
	int64 Bytes = 0;
	int32 SizeX = 0;
	int32 SizeY = 0;
	EPixelFormat PixelFormat = PF_Unknown;
	TextureGroup LODGroup = TEXTUREGROUP_World;
	// A virtual texture streams, through the virtual texture system.
	bool bStreaming = false;
	EKestraneQORINNotStreamingReason NotStreamingReason = EKestraneQORINNotStreamingReason::None;
	bool bVirtual = false;
	// The mips the LOD settings drop; kept for virtual textures only.
	int32 LODBias = 0;
};

// What one texture audit measured, before any of it is printed.
struct FKestraneQORINTextureAuditResult
{
	// The settings the audit ran with.
	float MinSizeMB = 0.0f;
	int32 MaxEntries = 0;

	EKestraneQORINTextureSource Source = EKestraneQORINTextureSource::Loaded;

	// Records the registry listed, whether they loaded or not.
	int32 NumScanned = 0;
	// Records listed that did not load as a texture, so were not measured.
	int32 NumLoadFailures = 0;
	// Figures from the registry only: records whose tags are missing or do not parse, so were not
	// measured.
	int32 NumWithoutUsableTags = 0;
	int64 TotalBytes = 0;
	// The largest single texture measured, listed or not.
	int64 LargestBytes = 0;
	int32 NumAtThreshold = 0;
	int32 NumNonStreamingNonUI = 0;

	// Virtual textures, which none of the figures above include: their pixels are in the virtual
	// texture pool, not in memory of their own.
	int32 NumVirtual = 0;
	int64 VirtualFullResidencyBytes = 0;
	// Every virtual texture, largest first, when the audit was asked for every row; else none.
	TArray<FKestraneQORINTextureRow> VirtualRows;

	// Largest first, in the report's order. Only the rows the report lists, unless the audit was
	// asked for every texture at or above the threshold.
	TArray<FKestraneQORINTextureRow> Rows;

	// How many of Rows the report lists.
	int32 NumListedRows() const { return (MaxEntries > 0 && MaxEntries < Rows.Num()) ? MaxEntries : Rows.Num(); }
};
