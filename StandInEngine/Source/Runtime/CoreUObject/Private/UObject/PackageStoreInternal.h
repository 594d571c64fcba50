#pragma once

#include "CoreMinimal.h"

class UPackage;

namespace StandIn::Private
{
	// The package of that name if it is in memory, loaded or not, as FindPackage finds it; packages
	// of the store are found without a lookup by text.
	UPackage* FindPackageInMemory(FName PackageName);
} // namespace StandIn::Private
