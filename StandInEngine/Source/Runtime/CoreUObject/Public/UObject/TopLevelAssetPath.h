#pragma once

#include "CoreMinimal.h"

// The path of an object that sits directly in a package, "/Path/To/Package.AssetName", held as
// the two names.
struct FTopLevelAssetPath
{
public:
	FTopLevelAssetPath() = default;

	// A path needs a package; without one the path is left empty and the result is false.
	bool TrySetPath(FName InPackageName, FName InAssetName)
	{
		if (InPackageName.IsNone())
		{
			PackageName = FName();
			AssetName = FName();
			return false;
		}
		PackageName = InPackageName;
		AssetName = InAssetName;
		return true;
	}

	FName GetPackageName() const { return PackageName; }
	FName GetAssetName() const { return AssetName; }
	bool IsNull() const { return PackageName.IsNone(); }

	friend bool operator==(const FTopLevelAssetPath& A, const FTopLevelAssetPath& B) { return A.PackageName == B.PackageName && A.AssetName == B.AssetName; }

private:
	FName PackageName;
	FName AssetName;
};
