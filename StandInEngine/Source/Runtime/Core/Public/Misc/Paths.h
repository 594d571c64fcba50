#pragma once

#include "Containers/UnrealString.h"

class FPaths
{
public:
	// The project folder relative to FPlatformProcess::BaseDir(), as the engine gives it
	// ("../../../../home/u/P/"), ending in '/'.
	static CORE_API FString ProjectDir();
	// ProjectDir() followed by "Saved/": relative in the same way.
	static CORE_API const FString& ProjectSavedDir();

	// A relative path joined to FPlatformProcess::BaseDir(), an absolute one kept; then '\' becomes
	// '/' and "." and "dir/.." are collapsed (left as they are when ".." climbs above the root).
	static CORE_API FString ConvertRelativePathToFull(const FString& InPath);
	// False for a path that starts with '/', '\', "<letter>:" or "root:/"; true otherwise, the empty
	// path included.
	static CORE_API bool IsRelative(const FString& InPath);
};
