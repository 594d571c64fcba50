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
		if (AssetPath.IsNull())
		{
			return FString();
		}
		FString Result = AssetPath.ToString();
		if (!SubPathString.IsEmpty())
		{
			Result += TEXT(":");
			Result += SubPathString;
		}
		return Result;
	}

private:
	FTopLevelAssetPath AssetPath;
	FString SubPathString;
};
