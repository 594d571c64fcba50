#pragma once

#include "CoreMinimal.h"

struct FSlateBrush;

// A named collection of brushes and other style values that widgets look up by name.
class SLATECORE_API ISlateStyle
{
public:
	virtual ~ISlateStyle();

	virtual const FName& GetStyleSetName() const = 0;
	// The brush under PropertyName (with Specifier appended, when given); null when there is none.
	virtual const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;
};
