// Its header comes second: UBT rejects it (and clang-format would fix it, so it is told not to).
// clang-format off
#include "CoreMinimal.h"
#include "Dial.h"
// clang-format on
