#pragma once

#include "CoreMinimal.h"
#include "Styling/ISlateStyle.h"

// The style of the running application; in the editor, the editor's own style.
class SLATECORE_API FAppStyle
{
public:
	static const ISlateStyle& Get();
};
