// A qualified call skips the vtable, and the engine does not export this override.
#include "Engine/Texture2D.h"
#include "ProfilingDebugging/ResourceSize.h"

SIZE_T MeasureExclusive(UTexture2D* Texture)
{
	FResourceSizeEx Size(EResourceSizeMode::Exclusive);
	Texture->UTexture2D::GetResourceSizeEx(Size);
	return Size.GetTotalMemoryBytes();
}

#ifdef KQ_MUST_FAIL_EXECUTABLE
int main()
{
	return MeasureExclusive(nullptr) == 0 ? 0 : 1;
}
#endif
