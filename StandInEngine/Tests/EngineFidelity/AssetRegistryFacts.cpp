// Facts about the AssetRegistry module's declarations that the plugin relies on.
#include "CoreMinimal.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Modules/ModuleInterface.h"

#include <concepts>
#include <type_traits>

namespace AssetRegistryFacts
{
	// Compiles only while FAssetRegistryModule::Get is virtual with this signature.
	struct FModuleOverridesGet : FAssetRegistryModule
	{
		// Declaring this override fails to compile if Get is missing, not virtual or typed
		// differently; it needs no definition because nothing calls it.
		IAssetRegistry& Get() const override;
	};

	// Compiles only while IAssetRegistry::IsLoadingAssets is virtual with this signature.
	struct FRegistryOverridesIsLoadingAssets : IAssetRegistry
	{
		// The same check for IsLoadingAssets: override compiles only against a virtual base member
		// with this exact signature.
		bool IsLoadingAssets() const override;
	};
} // namespace AssetRegistryFacts

static_assert(std::is_base_of_v<IModuleInterface, FAssetRegistryModule>, "FAssetRegistryModule is a module interface");
// Comparing the type of the member's address pins the exact signature, including const and the
// return by reference.
static_assert(std::is_same_v<decltype(&FAssetRegistryModule::Get), IAssetRegistry& (FAssetRegistryModule::*)() const>,
              "FAssetRegistryModule::Get() is const and returns IAssetRegistry&");
// The three-parameter form is pinned here; the next check shows that the third parameter has a
// default.
static_assert(std::is_same_v<decltype(&IAssetRegistry::GetAssets), bool (IAssetRegistry::*)(const FARFilter&, TArray<FAssetData>&, bool) const>,
              "IAssetRegistry::GetAssets(const FARFilter&, TArray<FAssetData>&, bool) is const and returns bool");
// A call with two arguments compiles only if bSkipARFilteredAssets has a default, and it must
// yield exactly bool.
static_assert(
    requires(const IAssetRegistry& Registry, const FARFilter& Filter, TArray<FAssetData>& Assets) {
	    {
		    Registry.GetAssets(Filter, Assets)
		    } -> std::same_as<bool>;
    },
    "IAssetRegistry::GetAssets defaults bSkipARFilteredAssets");
static_assert(std::is_abstract_v<IAssetRegistry>, "IAssetRegistry::GetAssets is pure virtual");
static_assert(std::is_same_v<decltype(&IAssetRegistry::IsLoadingAssets), bool (IAssetRegistry::*)() const>, "IAssetRegistry::IsLoadingAssets() is const and returns bool");
// The derived struct overrides only IsLoadingAssets, so it stays abstract while other members
// remain pure virtual.
static_assert(std::is_abstract_v<AssetRegistryFacts::FRegistryOverridesIsLoadingAssets>, "IAssetRegistry::IsLoadingAssets is virtual and the interface stays abstract");
