/*
 * Tests toolbar building and UI actions through the StandIn layer. A builder given an extender is
 * turned into a widget, StandIn::GetMultiBox recovers its multibox, and StandIn::DescribeMultiBox
 * prints one line per entry, which is compared as UTF-8. The action test brings a Slate
 * application up or not for each case and sets the abnormal-execution flag before any check. It
 * then shuts the application down, so the next case starts from its own state.
 */
#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "StandIn/MultiBoxInspection.h"
#include "StandIn/SlateApplicationLifecycle.h"

#include <gtest/gtest.h>

TEST(MultiBox, ToolbarHooksFireAroundAHookedButtonAndNeverAtAComboButton)
{
	TSharedRef<FExtender> Extender = MakeShared<FExtender>();
	// One extension at each position around the hook named Divider; each adds a button labelled
	// with its position, so the description shows which side each one ran on.
	for (const EExtensionHook::Position Position : {EExtensionHook::Before, EExtensionHook::After})
	{
		const TCHAR* Label = Position == EExtensionHook::Before ? TEXT("before") : TEXT("after");
		Extender->AddToolBarExtension(
		    "Divider", Position, nullptr,
		    FToolBarExtensionDelegate::CreateLambda([Label](FToolBarBuilder& Builder)
		                                            { Builder.AddToolBarButton(FUIAction(), NAME_None, FText::AsLocalizable_Advanced(TEXT("MultiBoxTests"), Label, Label)); }));
	}
	int32 ComboCalls = 0;
	// Captured by reference so the test can tell afterwards whether the delegate hooked at Combo
	// ran at all.
	Extender->AddToolBarExtension("Combo", EExtensionHook::After, nullptr, FToolBarExtensionDelegate::CreateLambda([&ComboCalls](FToolBarBuilder&) { ++ComboCalls; }));

	FToolBarBuilder Builder(nullptr, FMultiBoxCustomization::None, Extender);
	// Added first, with Combo as its extension hook name, so any output from that hook would
	// appear right after it in the description.
	Builder.AddComboButton(FUIAction(), FOnGetContent(), NSLOCTEXT("MultiBoxTests", "Combo", "Combo"), FText(), TAttribute<FSlateIcon>(), false, "Combo");
	Builder.AddToolBarButton(FUIAction(), "Divider", NSLOCTEXT("MultiBoxTests", "Middle", "middle"));

	const TSharedPtr<const StandIn::FMultiBox> Box = StandIn::GetMultiBox(*Builder.MakeWidget());
	ASSERT_TRUE(Box);
	// Only the hooked button reports its hook, and the before and after buttons sit directly
	// around it.
	EXPECT_EQ(StringConv::Utf16ToUtf8(StandIn::DescribeMultiBox(*Box).GetStdView()), "ComboButton \"Combo\"\n"
	                                                                                 "Button \"before\"\n"
	                                                                                 "Button \"middle\" hook Divider\n"
	                                                                                 "Button \"after\"\n");
	EXPECT_EQ(ComboCalls, 0);
}

TEST(UIAction, AnActionMadeFromAnExecuteDelegateRunsOnlyWhileSlateRunsNormally)
{
	struct FCase
	{
		const char* Situation;
		bool bSlateApplication;
		bool bAbnormalExecution;
		bool bExecuteOnlyRuns;
	};
	const FCase Cases[] = {
	    {"no Slate application", false, false, false},
	    {"normal execution", true, false, true},
	    {"stopped at a script breakpoint", true, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Situation);
		if (Case.bSlateApplication)
		{
			StandIn::InitializeSlateApplication();
		}
		StandIn::SetAbnormalExecution(Case.bAbnormalExecution);
		int32 Runs = 0;
		const FExecuteAction Count = FExecuteAction::CreateLambda([&Runs]() { ++Runs; });
		// Built from an execute delegate alone, so it carries a run condition that this test
		// expects to follow the Slate state of each case.
		const FUIAction ExecuteOnly(Count, EUIActionRepeatMode::RepeatDisabled);
		// Built field by field, an action has no condition unless given one.
		FUIAction Unconditional;
		Unconditional.ExecuteAction = Count;

		EXPECT_EQ(ExecuteOnly.CanExecute(), Case.bExecuteOnlyRuns);
		EXPECT_EQ(ExecuteOnly.Execute(), Case.bExecuteOnlyRuns);
		EXPECT_TRUE(Unconditional.Execute());
		// Unconditional runs once in every case and ExecuteOnly runs once more only when it may: 2
		// under normal execution, 1 otherwise.
		EXPECT_EQ(Runs, Case.bExecuteOnlyRuns ? 2 : 1);

		// Called in every case, including the one that never initialised an application.
		StandIn::ShutdownSlateApplication();
	}
}
