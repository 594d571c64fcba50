#pragma once

#include "CoreMinimal.h"

// What draws Slate's windows and holds the textures of its brushes.
class SLATECORE_API FSlateRenderer
{
public:
	virtual ~FSlateRenderer();

	// Reloads the textures behind every brush, e.g. after a style set added brushes.
	virtual void ReloadTextureResources();
};
