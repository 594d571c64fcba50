// Facts about CoreUObject's declarations that the plugin relies on.
#include "CoreMinimal.h"
#include "AssetRegistry/ARFilter.h"
#include "AssetRegistry/AssetData.h"
#include "ProfilingDebugging/ResourceSize.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"

#include <concepts>
#include <type_traits>

namespace CoreUObjectFacts
{
	// Compiles only while UObject::GetResourceSizeEx is virtual with this signature.
	struct FObjectOverridesGetResourceSizeEx : UObject
	{
		void GetResourceSizeEx(FResourceSizeEx& CumulativeResourceSize) override;
	};
} // namespace CoreUObjectFacts

static_assert(std::is_same_v<decltype(&UObject::GetResourceSizeEx), void (UObject::*)(FResourceSizeEx&)>,
              "UObject::GetResourceSizeEx(FResourceSizeEx&) is a non-const member returning void");
static_assert(
    requires(const UObject& Object, UClass* Class) {
	    {
		    Object.IsA(Class)
		    } -> std::same_as<bool>;
    },
    "UObjectBaseUtility::IsA(UClass*) is const and returns bool");

static_assert(std::is_same_v<decltype(&FAssetData::GetAsset), UObject* (FAssetData::*)(TSet<FName>) const>, "FAssetData::GetAsset(TSet<FName>) is const and returns UObject*");
static_assert(
    requires(const FAssetData& AssetData) { AssetData.GetAsset(); }, "FAssetData::GetAsset defaults its load tags");
static_assert(std::is_same_v<decltype(&FAssetData::GetSoftObjectPath), FSoftObjectPath (FAssetData::*)() const>,
              "FAssetData::GetSoftObjectPath() is const and returns FSoftObjectPath");

// The engine also has builder overloads of both; the plugin reads the path as an FString, or appends
// it to one it reuses.
static_assert(std::is_same_v<decltype(static_cast<FString (FSoftObjectPath::*)() const>(&FSoftObjectPath::ToString)), FString (FSoftObjectPath::*)() const>,
              "FSoftObjectPath::ToString() is const and returns FString");
static_assert(std::is_same_v<decltype(static_cast<void (FSoftObjectPath::*)(FString&) const>(&FSoftObjectPath::AppendString)), void (FSoftObjectPath::*)(FString&) const>,
              "FSoftObjectPath::AppendString(FString&) is const and returns void");

static_assert(std::is_same_v<decltype(FARFilter::ClassPaths), TArray<FTopLevelAssetPath>>, "FARFilter::ClassPaths is a public TArray<FTopLevelAssetPath>");
static_assert(std::is_same_v<decltype(FARFilter::bRecursiveClasses), bool>, "FARFilter::bRecursiveClasses is a public bool");
PRAGMA_DISABLE_DEPRECATION_WARNINGS
// Using it outside this pragma fails a -Werror build (a must-fail test shows it).
static_assert(std::is_same_v<decltype(FARFilter::ClassNames), TArray<FName>>, "FARFilter::ClassNames is the deprecated TArray<FName> twin of ClassPaths");
PRAGMA_ENABLE_DEPRECATION_WARNINGS
