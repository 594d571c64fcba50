// Its header is in Public/ and included first: fine.
#include "Gauge.h"

#include "CoreMinimal.h"
