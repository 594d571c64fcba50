#pragma once

#include "CoreMinimal.h"

class FMenuBuilder;
class FToolBarBuilder;
class FUICommandList;

namespace StandIn
{
	struct FSlateInspector;
}

// Where, relative to a named hook of a menu or toolbar, an extension adds its entries.
namespace EExtensionHook
{
	enum Position
	{
		Before,
		After,
		// At the start of a section; used with section hooks only.
		First,
	};
} // namespace EExtensionHook

namespace EExtensionType
{
	enum Type
	{
		MenuBar,
		Menu,
		ToolBar,
	};
} // namespace EExtensionType

DECLARE_DELEGATE_OneParam(FMenuExtensionDelegate, FMenuBuilder&) DECLARE_DELEGATE_OneParam(FToolBarExtensionDelegate, FToolBarBuilder&)

    // One extension of an extender. Its definition is Slate's own, as in the engine, which hides it.
    class FExtensionBase;

// A set of extensions to menus and toolbars. Builders apply it at each hook they pass.
class SLATE_API FExtender
{
public:
	TSharedRef<const FExtensionBase> AddMenuExtension(FName ExtensionHook, EExtensionHook::Position HookPosition, const TSharedPtr<FUICommandList>& CommandList,
	                                                  const FMenuExtensionDelegate& MenuExtensionDelegate);
	TSharedRef<const FExtensionBase> AddToolBarExtension(FName ExtensionHook, EExtensionHook::Position HookPosition, const TSharedPtr<FUICommandList>& CommandList,
	                                                     const FToolBarExtensionDelegate& ToolBarExtensionDelegate);

	// Adds, at the builder's current place, what the extensions of this hook and position add.
	void Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FMenuBuilder& MenuBuilder) const;
	void Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FToolBarBuilder& ToolBarBuilder) const;

	// One extender holding the extensions of all of them, in order.
	static TSharedRef<FExtender> Combine(const TArray<TSharedPtr<FExtender>>& Extenders);

private:
	friend struct StandIn::FSlateInspector;

	TArray<TSharedRef<const FExtensionBase>> Extensions;
};
