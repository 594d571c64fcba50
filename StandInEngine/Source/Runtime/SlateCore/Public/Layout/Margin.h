#pragma once

#include "CoreMinimal.h"

// Space around the four sides of a box.
struct FMargin
{
	float Left;
	float Top;
	float Right;
	float Bottom;

	FMargin(float UniformMargin)
	    : Left(UniformMargin)
	    , Top(UniformMargin)
	    , Right(UniformMargin)
	    , Bottom(UniformMargin)
	{
	}

	bool operator==(const FMargin& Other) const { return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom; }
};
