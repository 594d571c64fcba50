#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

// The last part a version's text goes up to.
enum class EVersionComponent
{
	Major,
	Minor,
	Patch,
	Changelist,
	Branch,
};

// The engine's version: major.minor.patch, the changelist it was built from and its branch. The
// class is not exported; the members the plugin calls are.
class FEngineVersion
{
public:
	FEngineVersion(uint16 InMajor, uint16 InMinor, uint16 InPatch, uint32 InChangelist, const FString& InBranch);

	// The version this engine was built as.
	static CORE_API const FEngineVersion& Current();

	// "Major.Minor.Patch-Changelist+Branch", up to LastComponent; "+Branch" only when there is one.
	CORE_API FString ToString(EVersionComponent LastComponent = EVersionComponent::Branch) const;

private:
	uint16 Major;
	uint16 Minor;
	uint16 Patch;
	uint32 Changelist;
	FString Branch;
};
