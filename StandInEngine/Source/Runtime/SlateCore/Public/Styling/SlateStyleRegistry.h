#pragma once

#include "CoreMinimal.h"
#include "Styling/ISlateStyle.h"

// Where style sets are found by name. The registry does not own them: whoever registers a style
// set keeps it alive until it unregisters it.
class SLATECORE_API FSlateStyleRegistry
{
public:
	static void RegisterSlateStyle(const ISlateStyle& InSlateStyle);
	static void UnRegisterSlateStyle(const ISlateStyle& InSlateStyle);
};
