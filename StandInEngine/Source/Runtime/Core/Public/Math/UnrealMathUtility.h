#pragma once

#include "GenericPlatform/GenericPlatformMath.h"

// The tolerance the engine's comparisons of floating-point values default to.
#define UE_KINDA_SMALL_NUMBER (1.e-4f)

// The engine's math functions, over the platform's own.
struct FMath : public FPlatformMath
{
};
