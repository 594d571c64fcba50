// Facts about the Projects module's declarations that the plugin relies on.
#include "CoreMinimal.h"
#include "Interfaces/IPluginManager.h"

#include <concepts>
#include <type_traits>

namespace ProjectsFacts
{
	// Checked below on both the manager and its const form; the narrow string literal argument
	// needs an overload taking an ANSI string, and the result must be exactly TSharedPtr<IPlugin>.
	template <typename ManagerType>
	concept FindsPluginByAnsiName = requires(ManagerType& Manager)
	{
		{
			Manager.FindPlugin("KestraneQORIN")
			} -> std::same_as<TSharedPtr<IPlugin>>;
	};
} // namespace ProjectsFacts

static_assert(std::is_same_v<decltype(&IPluginManager::Get), IPluginManager& (*)()>, "IPluginManager::Get() is static and returns IPluginManager&");
// The concept failing on the const manager is what shows FindPlugin is non-const.
static_assert(ProjectsFacts::FindsPluginByAnsiName<IPluginManager> && !ProjectsFacts::FindsPluginByAnsiName<const IPluginManager>,
              "IPluginManager::FindPlugin(const ANSICHAR*) is non-const and returns TSharedPtr<IPlugin>");
static_assert(std::is_abstract_v<IPluginManager>, "IPluginManager::FindPlugin is pure virtual");
static_assert(std::is_same_v<decltype(&IPlugin::GetBaseDir), FString (IPlugin::*)() const> && std::is_abstract_v<IPlugin>,
              "IPlugin::GetBaseDir() is pure virtual, const and returns FString");
