// Facts about the EditorSubsystem and UnrealEd declarations that the plugin relies on.
#include "CoreMinimal.h"
#include "Editor.h"
#include "Editor/EditorEngine.h"
#include "EditorSubsystem.h"
#include "Subsystems/Subsystem.h"
#include "Toolkits/AssetEditorToolkit.h"

#include <concepts>
#include <type_traits>

namespace EditorFacts
{
	// Compiles only while these members are virtual with these signatures.
	struct FManagerOverridesExtenders : FExtensibilityManager
	{
		// Each override needs a virtual of identical signature in FExtensibilityManager. These are
		// declarations only; nothing here constructs the struct, so no definitions are needed.
		void AddExtender(TSharedPtr<FExtender> Extender) override;
		void RemoveExtender(TSharedPtr<FExtender> Extender) override;
		// Without const, this override only matches a non-const virtual GetAllExtenders.
		TSharedPtr<FExtender> GetAllExtenders() override;
	};
} // namespace EditorFacts

// UEditorSubsystem is checked against UDynamicSubsystem as its base.
static_assert(std::is_base_of_v<UDynamicSubsystem, UEditorSubsystem>, "UEditorSubsystem derives from UDynamicSubsystem");

// decltype on the global's name gives its declared type, so a const or reference declaration would
// fail.
static_assert(std::is_same_v<decltype(GEditor), UEditorEngine*>, "GEditor is a global UEditorEngine*");
static_assert(
    requires(const UEditorEngine& Editor) {
	    {
		    // The call is made on a const UEditorEngine reference, so it compiles only if the
		    // template is const-qualified.
		    Editor.GetEditorSubsystem<UEditorSubsystem>()
		    } -> std::same_as<UEditorSubsystem*>;
    },
    "UEditorEngine::GetEditorSubsystem<T>() is a const template returning T*");

// The exact pointer-to-member type fixes both the by-value TSharedPtr parameter and the absence of
// const.
static_assert(std::is_same_v<decltype(&FExtensibilityManager::AddExtender), void (FExtensibilityManager::*)(TSharedPtr<FExtender>)>,
              "FExtensibilityManager::AddExtender(TSharedPtr<FExtender>) is a non-const member returning void");
static_assert(std::is_same_v<decltype(&FExtensibilityManager::RemoveExtender), void (FExtensibilityManager::*)(TSharedPtr<FExtender>)>,
              "FExtensibilityManager::RemoveExtender(TSharedPtr<FExtender>) is a non-const member returning void");
// Extensibility managers held through TSharedPtr to the base are destroyed through that base,
// which the virtual destructor supports.
static_assert(std::has_virtual_destructor_v<FExtensibilityManager>, "FExtensibilityManager has a virtual destructor");
// The pointer-to-member type has no const, so a const getter would fail the match.
static_assert(std::is_same_v<decltype(&IHasMenuExtensibility::GetMenuExtensibilityManager), TSharedPtr<FExtensibilityManager> (IHasMenuExtensibility::*)()> &&
                  std::is_abstract_v<IHasMenuExtensibility>,
              "IHasMenuExtensibility::GetMenuExtensibilityManager() is pure virtual, non-const, and returns TSharedPtr<FExtensibilityManager>");
// This toolbar check has the same shape as the menu check above.
static_assert(std::is_same_v<decltype(&IHasToolBarExtensibility::GetToolBarExtensibilityManager), TSharedPtr<FExtensibilityManager> (IHasToolBarExtensibility::*)()> &&
                  std::is_abstract_v<IHasToolBarExtensibility>,
              "IHasToolBarExtensibility::GetToolBarExtensibilityManager() is pure virtual, non-const, and returns TSharedPtr<FExtensibilityManager>");
