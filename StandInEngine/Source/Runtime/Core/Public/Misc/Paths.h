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
	static CORE_API FString ConvertRelativePathToFull(FString&& InPath);
	// False for a path that starts with '/', '\', "<letter>:" or "root:/"; true otherwise, the empty
	// path included.
	static CORE_API bool IsRelative(const FString& InPath);

	// Everything before the last '/' or '\', without it; empty when there is none.
	static CORE_API FString GetPath(const FString& InPath);
	// The part after the last '/' or '\'.
	static CORE_API FString GetCleanFilename(const FString& InPath);
	// Replaces the extension after the last '.' of the file name; a path without one comes back
	// unchanged, a missing dot is added, and an empty new extension removes the old one with its dot.
	static CORE_API FString ChangeExtension(const FString& InPath, const FString& InNewExtension);
	// Path / (Prefix + a new GUID + Extension), tried again until no such file exists; the file is
	// not created.
	static CORE_API FString CreateTempFilename(const TCHAR* Path, const TCHAR* Prefix = TEXT(""), const TCHAR* Extension = TEXT(".tmp"));
};
