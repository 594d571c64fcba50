#pragma once

// Stand-in only: what menu, menu bar and toolbar builders recorded, so tests and the stand-in editor
// can walk a built menu, open its sub-menus and combo buttons, and pick its entries.
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "StandIn/MultiBoxExtensionInspection.h"

namespace StandIn
{
	enum class EMultiBlockType : uint8
	{
		// A section's heading: marks where a section starts, with or without heading text.
		Heading,
		MenuEntry,
		SubMenu,
		PullDownMenu,
		ComboButton,
		ToolBarButton,
		Separator,
	};

	// One block of a built box, with everything its builder was given.
	struct FMultiBlock
	{
		EMultiBlockType Type = EMultiBlockType::MenuEntry;
		FName ExtensionHook;
		TAttribute<FText> Label;
		TAttribute<FText> ToolTip;
		TAttribute<FSlateIcon> Icon;
		FUIAction Action;
		EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button;
		FName TutorialHighlightName;
		bool bOpenSubMenuOnClick = false;
		bool bShouldCloseWindowAfterMenuSelection = true;
		bool bSimpleComboBox = false;
		// What fills the menu a sub-menu or pull-down menu opens.
		FNewMenuDelegate MenuBuilder;
		// What makes the content a combo button opens.
		FOnGetContent MenuContentGenerator;
		// The command list in force when the block was added: an extension's own while it ran.
		TSharedPtr<const FUICommandList> CommandList;
		// What the menu this block opens is built with, as Slate builds it from the owning box.
		TSharedPtr<FExtender> Extender;
		const ISlateStyle* StyleSet = nullptr;
	};

	// A built menu, menu bar or toolbar.
	struct FMultiBox
	{
		EMultiBoxType Type = EMultiBoxType::Menu;
		bool bShouldCloseWindowAfterMenuSelection = true;
		bool bCloseSelfOnly = false;
		const ISlateStyle* StyleSet = nullptr;
		FName MenuName;
		TSharedPtr<const FUICommandList> CommandList;
		TArray<FMultiBlock> Blocks;
	};

	struct FSlateInspector
	{
		static int32 GetMappedCommandCount(const FUICommandList& CommandList) { return CommandList.UICommandBindingMap.Num(); }
		static const TArray<TSharedRef<const FExtensionBase>>& GetExtensions(const FExtender& Extender) { return Extender.Extensions; }
	};

	// The box a widget made by MakeWidget shows; null for any other widget.
	SLATE_API TSharedPtr<const FMultiBox> GetMultiBox(const SWidget& Widget);

	// Clicks the block as a user would: runs its action when it may run (a combo button's own
	// action included). True when an action ran.
	SLATE_API bool ClickBlock(const FMultiBlock& Block);

	// Opens a sub-menu, pull-down menu or combo button, building its content now, as Slate does on
	// every opening. Null for a block that opens nothing or whose content is not a menu.
	SLATE_API TSharedPtr<const FMultiBox> OpenBlock(const FMultiBlock& Block);

	// The first block of that label (its display string), or null.
	SLATE_API const FMultiBlock* FindBlock(const FMultiBox& Box, const FString& Label);

	// The box as indented text, one block a line, every sub-menu, pull-down menu and combo button
	// opened beneath its block:
	//   <type> "<label>" [tip "<tool tip>"] [icon <style set>/<style name>] [hook <name>]
	SLATE_API FString DescribeMultiBox(const FMultiBox& Box);
} // namespace StandIn
