// Another plugin file giving a file-local constant the same name: fine alone, a redefinition once
// both are in one unity file.
#include "CoreMinimal.h"

namespace
{
	constexpr double BytesPerMB = 1024.0 * 1024.0;
} // namespace

double SecondReportMegabytes(int64 Bytes)
{
	return (double)Bytes / BytesPerMB;
}
