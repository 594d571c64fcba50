#pragma once

#include "CoreMinimal.h"
#include "UObject/TopLevelAssetPath.h"

// Which assets a registry query returns. The stand-in filters by class only.
struct FARFilter
{
public:
	// The classes of the wanted assets; empty puts no condition on the class.
	TArray<FTopLevelAssetPath> ClassPaths;
	// Also wants the classes derived from those in ClassPaths.
	bool bRecursiveClasses = false;
};
