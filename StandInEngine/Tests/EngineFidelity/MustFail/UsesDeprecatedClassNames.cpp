// The pre-5.1 class filter, which the engine deprecates.
#include "AssetRegistry/ARFilter.h"

void FilterTextures(FARFilter& Filter)
{
	Filter.ClassNames.Add(FName(TEXT("Texture2D")));
}
