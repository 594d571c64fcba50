// The plugin's streaming test as first written: the engine keeps the slot protected.
#include "Engine/Texture2D.h"

bool IsStreaming(const UTexture2D* Texture)
{
	return Texture->StreamingIndex != -1;
}
