#pragma once

#include "HAL/Platform.h"

#include <chrono>

// The platform's timer: seconds from a monotonic clock, for measuring how long something took.
struct FPlatformTime
{
	static FORCEINLINE double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
};
