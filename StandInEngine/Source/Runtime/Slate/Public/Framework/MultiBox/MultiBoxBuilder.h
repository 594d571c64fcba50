#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/Commands/UICommandInfo.h"
#include "Framework/Commands/UICommandList.h"
#include "Framework/MultiBox/MultiBoxDefs.h"
#include "Framework/MultiBox/MultiBoxExtender.h"
#include "Framework/SlateDelegates.h"
#include "Layout/Visibility.h"
#include "Styling/CoreStyle.h"
#include "Styling/ISlateStyle.h"
#include "Textures/SlateIcon.h"
#include "Widgets/SWidget.h"

namespace StandIn
{
	struct FMultiBox;
	struct FMultiBlock;
} // namespace StandIn

// Fills a menu when it opens: sub-menus and pull-down menus are built anew each time.
DECLARE_DELEGATE_OneParam(FNewMenuDelegate, class FMenuBuilder&);

// Builds a menu, menu bar or toolbar block by block; MakeWidget turns the result into a widget.
class SLATE_API FMultiBoxBuilder
{
public:
	virtual ~FMultiBoxBuilder();
	FMultiBoxBuilder(const FMultiBoxBuilder&) = delete;
	FMultiBoxBuilder& operator=(const FMultiBoxBuilder&) = delete;

	// Entries added until the matching pop act on this command list.
	void PushCommandList(const TSharedRef<const FUICommandList> CommandList);
	void PopCommandList();

	virtual TSharedRef<SWidget> MakeWidget();

protected:
	FMultiBoxBuilder(EMultiBoxType InType, const bool bInShouldCloseWindowAfterMenuSelection, const TSharedPtr<const FUICommandList>& InCommandList,
	                 TSharedPtr<FExtender> InExtender, const ISlateStyle* InStyleSet, FName InMenuName);

	// Lets the extender add what it has for this hook and position.
	virtual void ApplyHook(FName InExtensionHook, EExtensionHook::Position HookPosition);

	// Adds the block, with what the extender adds before and after the block's own hook.
	void AddBlock(StandIn::FMultiBlock&& Block);
	void BeginSectionBlocks(FName InExtensionHook, const TAttribute<FText>& InHeadingText);
	void EndSectionBlocks();

	StandIn::FMultiBox& GetMultiBox() const { return *MultiBox; }
	const TSharedPtr<FExtender>& GetExtender() const { return Extender; }

private:
	TSharedRef<StandIn::FMultiBox> MultiBox;
	TSharedPtr<FExtender> Extender;
	TArray<TSharedPtr<const FUICommandList>> CommandListStack;
	FName CurrentSectionExtensionHook;
	bool bSectionOpen = false;
};

class SLATE_API FBaseMenuBuilder : public FMultiBoxBuilder
{
public:
	void AddMenuEntry(const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FSlateIcon& InIcon, const FUIAction& UIAction, FName InExtensionHook = NAME_None,
	                  const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button, FName InTutorialHighlightName = NAME_None,
	                  const TAttribute<FText>& InInputBindingOverride = TAttribute<FText>(), const TAttribute<EVisibility>& InVisibility = TAttribute<EVisibility>());

protected:
	using FMultiBoxBuilder::FMultiBoxBuilder;
};

class SLATE_API FMenuBuilder : public FBaseMenuBuilder
{
public:
	FMenuBuilder(const bool bInShouldCloseWindowAfterMenuSelection, TSharedPtr<const FUICommandList> InCommandList, TSharedPtr<FExtender> InExtender = TSharedPtr<FExtender>(),
	             const bool bInCloseSelfOnly = false, const ISlateStyle* InStyleSet = &FCoreStyle::Get(), bool bInSearchable = true, FName InMenuName = NAME_None,
	             bool bInRecursivelySearchable = true);

	// Opens a section; the extender adds at its hook before it, at its start and (on EndSection) after it.
	void BeginSection(FName InExtensionHook, const TAttribute<FText>& InHeadingText = TAttribute<FText>());
	void EndSection();

	void AddSubMenu(const TAttribute<FText>& InMenuLabel, const TAttribute<FText>& InToolTip, const FNewMenuDelegate& InSubMenu, const bool bInOpenSubMenuOnClick = false,
	                const FSlateIcon& InIcon = FSlateIcon(), const bool bInShouldCloseWindowAfterMenuSelection = true, FName InExtensionHook = NAME_None,
	                FName InTutorialHighlightName = NAME_None, const TAttribute<EVisibility>& InVisibility = TAttribute<EVisibility>());

protected:
	virtual void ApplyHook(FName InExtensionHook, EExtensionHook::Position HookPosition) override;
};

class SLATE_API FMenuBarBuilder : public FBaseMenuBuilder
{
public:
	FMenuBarBuilder(TSharedPtr<const FUICommandList> InCommandList, TSharedPtr<FExtender> InExtender = TSharedPtr<FExtender>(), const ISlateStyle* InStyleSet = &FCoreStyle::Get(),
	                FName InMenuName = NAME_None);

	void AddPullDownMenu(const TAttribute<FText>& InMenuLabel, const TAttribute<FText>& InToolTip, const FNewMenuDelegate& InPullDownMenu, FName InExtensionHook = NAME_None,
	                     FName InTutorialHighlightName = NAME_None);
};

class SLATE_API FToolBarBuilder : public FMultiBoxBuilder
{
public:
	FToolBarBuilder(TSharedPtr<const FUICommandList> InCommandList, FMultiBoxCustomization InCustomization, TSharedPtr<FExtender> InExtender = nullptr,
	                bool InForceSmallIcons = false);

	// A button whose extension hook is its name: extensions of that hook stand before or after it.
	void AddToolBarButton(const FUIAction& InAction, FName InExtensionHook = NAME_None, const TAttribute<FText>& InLabelOverride = TAttribute<FText>(),
	                      const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(), const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(),
	                      const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button, FName InTutorialHighlightName = NAME_None);

	// Clicking the button runs InAction; opening it shows what InMenuContentGenerator makes then.
	// A combo button has no extension hook of its own.
	void AddComboButton(const FUIAction& InAction, const FOnGetContent& InMenuContentGenerator, const TAttribute<FText>& InLabelOverride = TAttribute<FText>(),
	                    const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(), const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(),
	                    bool bInSimpleComboBox = false, FName InTutorialHighlightName = NAME_None, TAttribute<EVisibility> InVisibilityOverride = TAttribute<EVisibility>(),
	                    TAttribute<FText> InToolbarLabelOverride = TAttribute<FText>());

	// Opens a section; the extender adds at its hook before it, at its start and (on EndSection) after it.
	void BeginSection(FName InExtensionHook);
	void EndSection();

protected:
	virtual void ApplyHook(FName InExtensionHook, EExtensionHook::Position HookPosition) override;
};
