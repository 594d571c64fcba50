// A qualified call skips the vtable, and the engine does not export UTexture2D's override.
#include "Engine/Texture2D.h"

bool IsVirtual(const UTexture2D* Texture)
{
	return Texture->UTexture2D::IsCurrentlyVirtualTextured();
}

#ifdef KQ_MUST_FAIL_EXECUTABLE
int main()
{
	return IsVirtual(nullptr) ? 0 : 1;
}
#endif
