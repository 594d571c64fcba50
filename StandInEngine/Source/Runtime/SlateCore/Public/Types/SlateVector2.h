#pragma once

#include "CoreMinimal.h"
#include "Math/Vector2D.h"

namespace UE::Slate
{
	// A size parameter that takes either precision while Slate moves from FVector2D to FVector2f.
	struct FDeprecateVector2DParameter : public FVector2f
	{
		FDeprecateVector2DParameter(const FVector2D& InValue)
		    : FVector2f((float)InValue.X, (float)InValue.Y)
		{
		}
	};
} // namespace UE::Slate
