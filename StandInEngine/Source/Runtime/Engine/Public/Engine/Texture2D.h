#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "PixelFormat.h"

// A two-dimensional texture asset.
class ENGINE_API UTexture2D : public UTexture
{
	STANDIN_DECLARE_CLASS(UTexture2D, UTexture, ENGINE_API)

public:
	int32 GetSizeX() const;
	int32 GetSizeY() const;
	EPixelFormat GetPixelFormat(uint32 LayerIndex = 0u) const;

	// Adds the bytes the texture reports for the measure's mode. Not exported, as in the engine: a
	// call through the vtable links, a qualified one from another module does not.
	STANDIN_NOT_EXPORTED virtual void GetResourceSizeEx(FResourceSizeEx& CumulativeResourceSize) override;

	// Stand-in: bytes the texture reports for one mode of GetResourceSizeEx.
	struct FStandInResourceAmounts
	{
		SIZE_T DedicatedVideo = 0;
		SIZE_T DedicatedSystem = 0;
		SIZE_T Unknown = 0;
	};

	// Stand-in: what the engine reads from the texture's platform data and render resource, as
	// the project's content describes them.
	int32 StandInSizeX = 0;
	int32 StandInSizeY = 0;
	EPixelFormat StandInPixelFormat = PF_Unknown;
	FStandInResourceAmounts StandInEstimatedTotal;
	FStandInResourceAmounts StandInExclusive;

	// Stand-in: how many times GetResourceSizeEx measured the texture in each mode, indexed by
	// EResourceSizeMode, so tests can see retries.
	int32 StandInMeasureCounts[2] = {0, 0};
};
