// Facts about the LevelEditor module's declarations that the plugin relies on.
#include "CoreMinimal.h"
#include "LevelEditor.h"
#include "Modules/ModuleInterface.h"

#include <type_traits>

namespace LevelEditorFacts
{
	// Compiles only while both managers are reached through virtual members with these signatures.
	struct FLevelEditorOverridesManagers : FLevelEditorModule
	{
		TSharedPtr<FExtensibilityManager> GetMenuExtensibilityManager() override;
		TSharedPtr<FExtensibilityManager> GetToolBarExtensibilityManager() override;
	};
} // namespace LevelEditorFacts

static_assert(std::is_base_of_v<IModuleInterface, FLevelEditorModule> && std::is_base_of_v<IHasMenuExtensibility, FLevelEditorModule> &&
                  std::is_base_of_v<IHasToolBarExtensibility, FLevelEditorModule>,
              "FLevelEditorModule is a module interface with menu and toolbar extensibility");
static_assert(std::is_same_v<decltype(&FLevelEditorModule::GetMenuExtensibilityManager), TSharedPtr<FExtensibilityManager> (FLevelEditorModule::*)()>,
              "FLevelEditorModule::GetMenuExtensibilityManager() is non-const and returns TSharedPtr<FExtensibilityManager>");
static_assert(std::is_same_v<decltype(&FLevelEditorModule::GetToolBarExtensibilityManager), TSharedPtr<FExtensibilityManager> (FLevelEditorModule::*)()>,
              "FLevelEditorModule::GetToolBarExtensibilityManager() is non-const and returns TSharedPtr<FExtensibilityManager>");
