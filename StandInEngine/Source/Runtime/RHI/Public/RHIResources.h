#pragma once

#include "CoreMinimal.h"
#include "PixelFormat.h"

// How a texture resource is made. Only the size estimate is declared: in the engine it is RHI's,
// so a module links it only when its Build.cs lists "RHI", and it asserts on a description that
// is not valid.
struct FRHITextureDesc
{
	EPixelFormat Format = PF_Unknown;
	uint8 NumMips = 1;

	RHI_API uint64 CalcMemorySizeEstimate(uint32 FirstMipIndex, uint32 LastMipIndex) const;
};
