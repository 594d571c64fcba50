// The engine's default constructor of FResourceSizeEx is explicit.
#include "ProfilingDebugging/ResourceSize.h"

SIZE_T MeasureNothing()
{
	FResourceSizeEx Size = {};
	return Size.GetTotalMemoryBytes();
}
