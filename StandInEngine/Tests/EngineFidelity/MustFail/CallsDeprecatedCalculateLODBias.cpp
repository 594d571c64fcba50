// 5.8 deprecates the 8-argument CalculateLODBias; called without silencing it, a -Werror build stops.
#include "Engine/TextureLODSettings.h"

int32 BiasOf(const UTextureLODSettings& Settings)
{
	return Settings.CalculateLODBias(1024, 1024, 0, TEXTUREGROUP_World, 0, 0, TMGS_FromTextureGroup, false);
}
