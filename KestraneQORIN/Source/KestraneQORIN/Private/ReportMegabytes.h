#pragma once

#include "CoreMinimal.h"
#include "Misc/CString.h"

namespace KestraneQORIN
{
	// Bytes in a megabyte, as every figure of the report and its exports counts them.
	inline constexpr double BytesPerMB = 1048576.0;

	// Shown sizes are bytes times 2^-20 in double precision.
	inline double BytesToMB(int64 Bytes)
	{
		return (double)Bytes / BytesPerMB;
	}

	// The MB figure as the report prints it (two decimals), read back: a limit copied from a
	// report then holds against that report, and differences of printed figures are exact.
	inline double BytesToPrintedMB(int64 Bytes)
	{
		return FCString::Atod(*FString::Printf(TEXT("%.2f"), BytesToMB(Bytes)));
	}
} // namespace KestraneQORIN
