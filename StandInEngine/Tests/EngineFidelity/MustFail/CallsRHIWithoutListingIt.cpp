// RHI's headers reach the plugin through Engine, but its Build.cs does not list RHI, so an RHI_API
// function does not link.
#include "RHIResources.h"

uint64 EstimateBytes(const FRHITextureDesc& Desc)
{
	return Desc.CalcMemorySizeEstimate(0, Desc.NumMips - 1);
}

#ifdef KQ_MUST_FAIL_EXECUTABLE
int main()
{
	return EstimateBytes(FRHITextureDesc()) == 0 ? 0 : 1;
}
#endif
