// Its header comes second: UBT rejects it.
#include "Dial.h"

#include "CoreMinimal.h"
