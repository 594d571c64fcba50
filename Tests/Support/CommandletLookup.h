#pragma once

#include "CoreMinimal.h"

class UClass;

// The compiled-in commandlet class of that name, e.g. "KestraneQORINCommandlet", or null.
UClass* FindCommandletClass(const TCHAR* ClassName);
