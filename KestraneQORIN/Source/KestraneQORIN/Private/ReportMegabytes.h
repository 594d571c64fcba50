#pragma once

#include "CoreMinimal.h"

namespace KestraneQORIN
{
	// Bytes in a megabyte, as every figure of the report and its exports counts them.
	inline constexpr double BytesPerMB = 1048576.0;

	// Shown sizes are bytes times 2^-20 in double precision.
	inline double BytesToMB(int64 Bytes)
	{
		return (double)Bytes / BytesPerMB;
	}
} // namespace KestraneQORIN
