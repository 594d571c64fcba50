/*
 * Builds menus, menu bars and toolbars as a list of block records in a shared box. Each add method
 * fills a block and hands it to AddBlock, which stamps it with the command list on top of the
 * stack, the extender and the style set, and gives the extender its Before and After turns at the
 * block's hook. A section opens with hooks Before and First around a heading block and closes with
 * After; MakeWidget closes any open section and wraps the box in a widget. The menu and toolbar
 * builders override the empty base ApplyHook to pass themselves to the extender.
 */
#include "Framework/MultiBox/MultiBoxBuilder.h"

#include "MultiBoxWidget.h"
#include "StandIn/MultiBoxInspection.h"

const FMultiBoxCustomization FMultiBoxCustomization::None(NAME_None);

FMultiBoxBuilder::FMultiBoxBuilder(EMultiBoxType InType, const bool bInShouldCloseWindowAfterMenuSelection, const TSharedPtr<const FUICommandList>& InCommandList,
                                   TSharedPtr<FExtender> InExtender, const ISlateStyle* InStyleSet, FName InMenuName)
    : MultiBox(MakeShared<StandIn::FMultiBox>())
    , Extender(InExtender)
{
	MultiBox->Type = InType;
	MultiBox->bShouldCloseWindowAfterMenuSelection = bInShouldCloseWindowAfterMenuSelection;
	MultiBox->StyleSet = InStyleSet;
	MultiBox->MenuName = InMenuName;
	MultiBox->CommandList = InCommandList;
	// The constructor's list, which may be null, sits at the bottom of the stack; PopCommandList
	// refuses to remove it, so Last() in AddBlock always has an element.
	CommandListStack.Add(InCommandList);
}

FMultiBoxBuilder::~FMultiBoxBuilder() = default;

void FMultiBoxBuilder::PushCommandList(const TSharedRef<const FUICommandList> CommandList)
{
	CommandListStack.Add(CommandList);
}

void FMultiBoxBuilder::PopCommandList()
{
	// The builder's own list stays at the bottom.
	check(CommandListStack.Num() > 1);
	CommandListStack.Pop();
}

TSharedRef<SWidget> FMultiBoxBuilder::MakeWidget()
{
	// Closing an open section here runs its After hook, so extensions at the end of the last
	// section appear even without an EndSection call.
	if (bSectionOpen)
	{
		EndSectionBlocks();
	}
	// The widget holds the same box, not a copy, so blocks added after MakeWidget still show in
	// it.
	return MakeShared<SMultiBoxWidget>(MultiBox);
}

void FMultiBoxBuilder::ApplyHook(FName /*InExtensionHook*/, EExtensionHook::Position /*HookPosition*/)
{
}

void FMultiBoxBuilder::AddBlock(StandIn::FMultiBlock&& Block)
{
	// Copied before the move below, so the After turn does not read the hook from a moved-from
	// block.
	const FName Hook = Block.ExtensionHook;
	if (!Hook.IsNone())
	{
		// Extensions add through this same builder, so blocks added for Before land ahead of this
		// block and those added for After land behind it.
		ApplyHook(Hook, EExtensionHook::Before);
	}
	// While an extension with its own command list runs, that list is on top, so the blocks it
	// adds act on it.
	Block.CommandList = CommandListStack.Last();
	Block.Extender = Extender;
	Block.StyleSet = MultiBox->StyleSet;
	MultiBox->Blocks.Add(std::move(Block));
	if (!Hook.IsNone())
	{
		ApplyHook(Hook, EExtensionHook::After);
	}
}

void FMultiBoxBuilder::BeginSectionBlocks(FName InExtensionHook, const TAttribute<FText>& InHeadingText)
{
	// Beginning a section while one is open closes it first, so the old section's After hook runs
	// before the new one's Before hook.
	if (bSectionOpen)
	{
		EndSectionBlocks();
	}
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	StandIn::FMultiBlock Heading;
	Heading.Type = StandIn::EMultiBlockType::Heading;
	Heading.Label = InHeadingText;
	Heading.CommandList = CommandListStack.Last();
	Heading.StyleSet = MultiBox->StyleSet;
	// Recorded on the heading for inspection; the section's hooks are applied here, not by AddBlock.
	Heading.ExtensionHook = InExtensionHook;
	MultiBox->Blocks.Add(std::move(Heading));
	CurrentSectionExtensionHook = InExtensionHook;
	bSectionOpen = true;
	// Run after the heading is added, so blocks from First extensions come straight after the
	// heading and ahead of the section's own blocks.
	ApplyHook(InExtensionHook, EExtensionHook::First);
}

void FMultiBoxBuilder::EndSectionBlocks()
{
	// A second EndSection, or one with no section open, does nothing.
	if (!bSectionOpen)
	{
		return;
	}
	// Cleared before the After hook, so an EndSection called by an After extension returns at once
	// instead of applying the hook again.
	bSectionOpen = false;
	ApplyHook(CurrentSectionExtensionHook, EExtensionHook::After);
	CurrentSectionExtensionHook = NAME_None;
}

void FBaseMenuBuilder::AddMenuEntry(const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FSlateIcon& InIcon, const FUIAction& UIAction,
                                    FName InExtensionHook, const EUserInterfaceActionType UserInterfaceActionType, FName InTutorialHighlightName,
                                    const TAttribute<FText>& /*InInputBindingOverride*/, const TAttribute<EVisibility>& /*InVisibility*/)
{
	StandIn::FMultiBlock Block;
	Block.Type = StandIn::EMultiBlockType::MenuEntry;
	Block.ExtensionHook = InExtensionHook;
	Block.Label = InLabel;
	Block.ToolTip = InToolTip;
	Block.Icon = InIcon;
	Block.Action = UIAction;
	Block.UserInterfaceActionType = UserInterfaceActionType;
	Block.TutorialHighlightName = InTutorialHighlightName;
	// Menu entries all take the box's close-window setting; sub-menus take their own from the
	// caller.
	Block.bShouldCloseWindowAfterMenuSelection = GetMultiBox().bShouldCloseWindowAfterMenuSelection;
	AddBlock(std::move(Block));
}

FMenuBuilder::FMenuBuilder(const bool bInShouldCloseWindowAfterMenuSelection, TSharedPtr<const FUICommandList> InCommandList, TSharedPtr<FExtender> InExtender,
                           const bool bInCloseSelfOnly, const ISlateStyle* InStyleSet, bool /*bInSearchable*/, FName InMenuName, bool /*bInRecursivelySearchable*/)
    : FBaseMenuBuilder(EMultiBoxType::Menu, bInShouldCloseWindowAfterMenuSelection, InCommandList, InExtender, InStyleSet, InMenuName)
{
	GetMultiBox().bCloseSelfOnly = bInCloseSelfOnly;
}

void FMenuBuilder::BeginSection(FName InExtensionHook, const TAttribute<FText>& InHeadingText)
{
	BeginSectionBlocks(InExtensionHook, InHeadingText);
}

void FMenuBuilder::EndSection()
{
	EndSectionBlocks();
}

void FMenuBuilder::AddSubMenu(const TAttribute<FText>& InMenuLabel, const TAttribute<FText>& InToolTip, const FNewMenuDelegate& InSubMenu, const bool bInOpenSubMenuOnClick,
                              const FSlateIcon& InIcon, const bool bInShouldCloseWindowAfterMenuSelection, FName InExtensionHook, FName InTutorialHighlightName,
                              const TAttribute<EVisibility>& /*InVisibility*/)
{
	StandIn::FMultiBlock Block;
	Block.Type = StandIn::EMultiBlockType::SubMenu;
	Block.ExtensionHook = InExtensionHook;
	Block.Label = InMenuLabel;
	Block.ToolTip = InToolTip;
	Block.Icon = InIcon;
	// The delegate is only stored; OpenBlock runs it with a fresh menu builder each time the
	// sub-menu is opened.
	Block.MenuBuilder = InSubMenu;
	Block.bOpenSubMenuOnClick = bInOpenSubMenuOnClick;
	Block.bShouldCloseWindowAfterMenuSelection = bInShouldCloseWindowAfterMenuSelection;
	Block.TutorialHighlightName = InTutorialHighlightName;
	AddBlock(std::move(Block));
}

void FMenuBuilder::ApplyHook(FName InExtensionHook, EExtensionHook::Position HookPosition)
{
	// With no extender or no hook there is nothing to add; passing *this gives menu extensions a
	// menu builder that adds into this box.
	if (GetExtender().IsValid() && !InExtensionHook.IsNone())
	{
		GetExtender()->Apply(InExtensionHook, HookPosition, *this);
	}
}

FMenuBarBuilder::FMenuBarBuilder(TSharedPtr<const FUICommandList> InCommandList, TSharedPtr<FExtender> InExtender, const ISlateStyle* InStyleSet, FName InMenuName)
    : FBaseMenuBuilder(EMultiBoxType::MenuBar, true, InCommandList, InExtender, InStyleSet, InMenuName)
{
}

void FMenuBarBuilder::AddPullDownMenu(const TAttribute<FText>& InMenuLabel, const TAttribute<FText>& InToolTip, const FNewMenuDelegate& InPullDownMenu, FName InExtensionHook,
                                      FName InTutorialHighlightName)
{
	StandIn::FMultiBlock Block;
	Block.Type = StandIn::EMultiBlockType::PullDownMenu;
	Block.ExtensionHook = InExtensionHook;
	Block.Label = InMenuLabel;
	Block.ToolTip = InToolTip;
	Block.MenuBuilder = InPullDownMenu;
	Block.bOpenSubMenuOnClick = true;
	Block.TutorialHighlightName = InTutorialHighlightName;
	AddBlock(std::move(Block));
}

// Toolbars always use the core style, and the customization's name becomes the box's menu name.
FToolBarBuilder::FToolBarBuilder(TSharedPtr<const FUICommandList> InCommandList, FMultiBoxCustomization InCustomization, TSharedPtr<FExtender> InExtender,
                                 bool /*InForceSmallIcons*/)
    : FMultiBoxBuilder(EMultiBoxType::ToolBar, true, InCommandList, InExtender, &FCoreStyle::Get(), InCustomization.GetCustomizationName())
{
}

void FToolBarBuilder::AddToolBarButton(const FUIAction& InAction, FName InExtensionHook, const TAttribute<FText>& InLabelOverride, const TAttribute<FText>& InToolTipOverride,
                                       const TAttribute<FSlateIcon>& InIconOverride, const EUserInterfaceActionType UserInterfaceActionType, FName InTutorialHighlightName)
{
	StandIn::FMultiBlock Block;
	Block.Type = StandIn::EMultiBlockType::ToolBarButton;
	Block.ExtensionHook = InExtensionHook;
	Block.Label = InLabelOverride;
	Block.ToolTip = InToolTipOverride;
	Block.Icon = InIconOverride;
	Block.Action = InAction;
	Block.UserInterfaceActionType = UserInterfaceActionType;
	Block.TutorialHighlightName = InTutorialHighlightName;
	AddBlock(std::move(Block));
}

void FToolBarBuilder::AddComboButton(const FUIAction& InAction, const FOnGetContent& InMenuContentGenerator, const TAttribute<FText>& InLabelOverride,
                                     const TAttribute<FText>& InToolTipOverride, const TAttribute<FSlateIcon>& InIconOverride, bool bInSimpleComboBox,
                                     FName InTutorialHighlightName, TAttribute<EVisibility> /*InVisibilityOverride*/, TAttribute<FText> /*InToolbarLabelOverride*/)
{
	// No ExtensionHook is set, so AddBlock gives the extender no turn around a combo button.
	StandIn::FMultiBlock Block;
	Block.Type = StandIn::EMultiBlockType::ComboButton;
	Block.Label = InLabelOverride;
	Block.ToolTip = InToolTipOverride;
	Block.Icon = InIconOverride;
	Block.Action = InAction;
	Block.MenuContentGenerator = InMenuContentGenerator;
	Block.bSimpleComboBox = bInSimpleComboBox;
	Block.TutorialHighlightName = InTutorialHighlightName;
	AddBlock(std::move(Block));
}

void FToolBarBuilder::BeginSection(FName InExtensionHook)
{
	BeginSectionBlocks(InExtensionHook, TAttribute<FText>());
}

void FToolBarBuilder::EndSection()
{
	EndSectionBlocks();
}

void FToolBarBuilder::ApplyHook(FName InExtensionHook, EExtensionHook::Position HookPosition)
{
	// Same rule as the menu builder, but calls the extender's toolbar overload, which runs only
	// toolbar extensions.
	if (GetExtender().IsValid() && !InExtensionHook.IsNone())
	{
		GetExtender()->Apply(InExtensionHook, HookPosition, *this);
	}
}
