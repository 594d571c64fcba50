#pragma once

#include "CoreTypes.h"

// A colour in linear space, one float per channel.
struct FLinearColor
{
	float R;
	float G;
	float B;
	float A;

	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f)
	    : R(InR)
	    , G(InG)
	    , B(InB)
	    , A(InA)
	{
	}

	bool operator==(const FLinearColor& Other) const { return R == Other.R && G == Other.G && B == Other.B && A == Other.A; }
};
