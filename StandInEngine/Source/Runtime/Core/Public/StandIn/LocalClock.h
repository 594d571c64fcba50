#pragma once

// Stand-in only: the source of FDateTime::Now, so tests and the stand-in editor can freeze or
// script the local clock.
#include "Misc/DateTime.h"

#include <functional>

namespace StandIn
{
	CORE_API void FreezeLocalTime(const FDateTime& Time);
	// Each call of FDateTime::Now asks this source; an empty function restores the system clock.
	CORE_API void SetLocalClock(std::function<FDateTime()> Source);
	CORE_API void ResetLocalClock();
} // namespace StandIn
