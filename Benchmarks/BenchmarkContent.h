#pragma once

// Synthetic project content for the benchmarks, described through the stand-in's fixture API with
// every package already in memory, so a run measures the plugin and the registry, not loading.
#include "CoreMinimal.h"

#include <string>

namespace KestraneQORINBench
{
	enum class EContentKind : uint8
	{
		// 2D textures only; a given percent of them at or above the default 1 MB threshold.
		Textures,
		// Materials only, some two-sided or translucent.
		Materials,
	};

	// One synthetic texture: the same index always gives the same texture, whatever the content.
	struct FTextureDesc
	{
		std::u16string ObjectPath;
		int64 EstimatedBytes = 0;
		int64 ExclusiveBytes = 0;
		int32 SizeX = 0;
		int32 SizeY = 0;
		uint8 PixelFormat = 0;
		uint8 LODGroup = 0;
		int32 StreamingIndex = INDEX_NONE;

		// The bytes the audit takes for the texture: the estimate, or its own bytes without one.
		int64 MeasuredBytes() const { return EstimatedBytes > 0 ? EstimatedBytes : ExclusiveBytes; }
	};

	// Texture Index of a project in which PercentAtThreshold of every hundred textures reach 1 MB.
	FTextureDesc MakeTexture(int64 Index, int32 PercentAtThreshold);

	// Makes the open project hold NumRecords records of that kind, every package loaded. Content
	// already in place is kept, so a benchmark pays for building it once per size, untimed.
	void UseContent(EContentKind Kind, int64 NumRecords, int32 PercentAtThreshold);

	// Forgets the content, so the next UseContent builds afresh.
	void ResetContent();
} // namespace KestraneQORINBench
