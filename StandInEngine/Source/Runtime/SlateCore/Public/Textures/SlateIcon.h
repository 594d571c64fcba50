#pragma once

#include "CoreMinimal.h"

namespace StandIn
{
	struct FSlateCoreInspector;
}

// Names an icon: a brush of a registered style set, with optional small and overlay variants.
struct SLATECORE_API FSlateIcon
{
public:
	FSlateIcon();
	FSlateIcon(const FName InStyleSetName, const FName InStyleName, const FName InSmallStyleName = NAME_None, const FName InStatusOverlayStyleName = NAME_None);

private:
	friend struct StandIn::FSlateCoreInspector;

	FName StyleSetName;
	FName StyleName;
	FName SmallStyleName;
	FName StatusOverlayStyleName;
};
