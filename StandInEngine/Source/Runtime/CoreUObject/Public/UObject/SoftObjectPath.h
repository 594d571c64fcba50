#pragma once

#include "CoreMinimal.h"
#include "UObject/TopLevelAssetPath.h"

// The path of any object: the top-level asset it is in and, for an object inside that asset,
// the path below it.
struct FSoftObjectPath
{
public:
	FSoftObjectPath() = default;
	FSoftObjectPath(const FTopLevelAssetPath& InAssetPath, const FString& InSubPathString)
	    : AssetPath(InAssetPath)
	    , SubPathString(InSubPathString)
	{
	}

	// "/Path/To/Package.AssetName", then ":SubPath" when there is one; empty when null.
	FString ToString() const
	{
		FString Result;
		AppendString(Result);
		return Result;
	}

	// Adds the path as ToString gives it to the end of Builder, and nothing when null.
	COREUOBJECT_API void AppendString(FString& Builder) const;

private:
	FTopLevelAssetPath AssetPath;
	FString SubPathString;
};
