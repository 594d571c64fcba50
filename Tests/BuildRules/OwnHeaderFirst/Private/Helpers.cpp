// No header of its name anywhere in the module: nothing is required.
#include "CoreMinimal.h"
