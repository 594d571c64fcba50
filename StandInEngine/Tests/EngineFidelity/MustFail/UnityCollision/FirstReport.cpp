// A plugin file with its own file-local constant.
#include "CoreMinimal.h"

namespace
{
	constexpr double BytesPerMB = 1024.0 * 1024.0;
} // namespace

double FirstReportMegabytes(int64 Bytes)
{
	return (double)Bytes / BytesPerMB;
}
