#pragma once

#include "CoreMinimal.h"
#include "Styling/ISlateStyle.h"

// Slate's built-in style, which widgets use when given no other.
class SLATECORE_API FCoreStyle
{
public:
	static const ISlateStyle& Get();
};
