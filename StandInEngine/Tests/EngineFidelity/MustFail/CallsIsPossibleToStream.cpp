// A plausible way to tell "cannot stream" from "not streaming now": the engine does not export it.
#include "Engine/Texture2D.h"

bool CanStream(const UTexture2D* Texture)
{
	return Texture->IsPossibleToStream();
}

#ifdef KQ_MUST_FAIL_EXECUTABLE
int main()
{
	return CanStream(nullptr) ? 0 : 1;
}
#endif
