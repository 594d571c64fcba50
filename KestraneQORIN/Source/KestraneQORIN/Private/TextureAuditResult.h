#pragma once

#include "CoreMinimal.h"
#include "Engine/TextureDefines.h"
#include "PixelFormat.h"

// One texture at or above the size threshold, as the report lists it and the exports write it.
struct FKestraneQORINTextureRow
{
	FString Path;
	int64 Bytes = 0;
	int32 SizeX = 0;
	int32 SizeY = 0;
	EPixelFormat PixelFormat = PF_Unknown;
	TextureGroup LODGroup = TEXTUREGROUP_World;
	bool bStreaming = false;
};

// What one texture audit measured, before any of it is printed.
struct FKestraneQORINTextureAuditResult
{
	// The settings the audit ran with.
	float MinSizeMB = 0.0f;
	int32 MaxEntries = 0;

	// Records the registry listed, whether they loaded or not.
	int32 NumScanned = 0;
	// Records listed that did not load as a texture, so were not measured.
	int32 NumLoadFailures = 0;
	int64 TotalBytes = 0;
	// The largest single texture measured, listed or not.
	int64 LargestBytes = 0;
	int32 NumAtThreshold = 0;
	int32 NumNonStreamingNonUI = 0;

	// Largest first, in the report's order. Only the rows the report lists, unless the audit was
	// asked for every texture at or above the threshold.
	TArray<FKestraneQORINTextureRow> Rows;

	// How many of Rows the report lists.
	int32 NumListedRows() const { return (MaxEntries > 0 && MaxEntries < Rows.Num()) ? MaxEntries : Rows.Num(); }
};
