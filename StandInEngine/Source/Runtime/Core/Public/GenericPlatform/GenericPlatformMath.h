#pragma once

#include "CoreTypes.h"

// The platform's math, which FMath derives from; the plugin calls it through FMath.
struct FGenericPlatformMath
{
	// False for an infinity and for a NaN. The engine has a float overload too, which the plugin
	// does not call.
	static FORCEINLINE bool IsFinite(double A) { return __builtin_isfinite(A); }
};

typedef FGenericPlatformMath FPlatformMath;
