#pragma once

// The tolerance the engine's comparisons of floating-point values default to.
#define UE_KINDA_SMALL_NUMBER (1.e-4f)
