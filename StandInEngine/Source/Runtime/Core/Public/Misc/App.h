#pragma once

#include "CoreGlobals.h"
#include "CoreTypes.h"

// What the application knows about itself: which project it runs.
class CORE_API FApp
{
public:
	FORCEINLINE static const TCHAR* GetProjectName() { return GInternalProjectName; }
};
