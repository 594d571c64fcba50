#pragma once

#include "CoreMinimal.h"

// The plugin's own log category, shared by the report, the subsystem and the commandlet; not exported.
DECLARE_LOG_CATEGORY_EXTERN(LogKestraneQORIN, Log, All);
