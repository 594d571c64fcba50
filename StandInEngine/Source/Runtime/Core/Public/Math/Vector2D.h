#pragma once

#include "CoreTypes.h"

namespace UE::Math
{
	// A 2D vector; FVector2D holds doubles, FVector2f floats.
	template <typename T>
	struct TVector2
	{
		T X;
		T Y;

		TVector2(T InX, T InY)
		    : X(InX)
		    , Y(InY)
		{
		}

		bool operator==(const TVector2& V) const { return X == V.X && Y == V.Y; }
	};
} // namespace UE::Math

using FVector2D = UE::Math::TVector2<double>;
using FVector2f = UE::Math::TVector2<float>;
