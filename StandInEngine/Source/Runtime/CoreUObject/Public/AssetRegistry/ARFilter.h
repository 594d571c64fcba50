#pragma once

#include "CoreMinimal.h"
#include "UObject/TopLevelAssetPath.h"

// Which assets a registry query returns. The stand-in filters by class only.
struct FARFilter
{
public:
	PRAGMA_DISABLE_DEPRECATION_WARNINGS
	FARFilter() = default;
	FARFilter(const FARFilter&) = default;
	FARFilter(FARFilter&&) = default;
	FARFilter& operator=(const FARFilter&) = default;
	FARFilter& operator=(FARFilter&&) = default;
	~FARFilter() = default;
	PRAGMA_ENABLE_DEPRECATION_WARNINGS

	// The classes of the wanted assets; empty puts no condition on the class.
	TArray<FTopLevelAssetPath> ClassPaths;
	// Also wants the classes derived from those in ClassPaths.
	bool bRecursiveClasses = false;
	// Only what is saved on disk: without it, a loaded asset's record carries the tags the object
	// gives now (a compiling texture's are its placeholder's) instead of the saved ones.
	bool bIncludeOnlyOnDiskAssets = false;

	// The class filter by short name that 5.1 replaced with ClassPaths; the registry ignores it.
	// Declared so that code still using it fails to build here, as it does against the engine.
	UE_DEPRECATED(5.1, "Class names are now represented by path names. Please use ClassPaths.")
	TArray<FName> ClassNames;
};
