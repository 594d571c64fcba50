#pragma once

// Stand-in only: the engine's own waits (the file manager's retries, half a second each) go
// through here, so a test can count them instead of waiting.
#include "HAL/Platform.h"

#include <functional>

namespace StandIn
{
	// Each wait calls the handler with its length in seconds; an empty handler sleeps again.
	CORE_API void SetSleepHandler(std::function<void(float Seconds)> Handler);
	// Sleeps, or hands the wait to the handler.
	CORE_API void Sleep(float Seconds);
} // namespace StandIn
