#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Modules/ModuleManager.h"
#include "StandIn/LevelEditorMenus.h"
#include "StandIn/MessageDialogRecord.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
	std::string Utf8(const FString& Text)
	{
		// Converts names and labels to UTF-8 so the expectations can be plain strings.
		return StringConv::Utf16ToUtf8(Text.GetStdView());
	}

	// A section's heading by its hook, any other block by its kind and label.
	std::string Describe(const StandIn::FMultiBlock& Block)
	{
		// Headings are named by their extension hook, the name a hook is matched against; every
		// kind not listed, such as menu entries, falls to "Entry".
		switch (Block.Type)
		{
		case StandIn::EMultiBlockType::Heading:
			return "Section " + Utf8(Block.ExtensionHook.ToString());
		case StandIn::EMultiBlockType::ComboButton:
			return "ComboButton " + Utf8(Block.Label.Get().ToString());
		case StandIn::EMultiBlockType::ToolBarButton:
			return "Button " + Utf8(Block.Label.Get().ToString());
		default:
			return "Entry " + Utf8(Block.Label.Get().ToString());
		}
	}

	// Where each block labelled "Probe" stands: "<menu>: <block before> | <block after>".
	void FindProbes(const std::string& MenuName, const StandIn::FMultiBox& Box, std::vector<std::string>& Out)
	{
		// Every Probe found is recorded, so a hook that fired twice would appear twice; at the
		// edges the neighbour is shown as "(start)" or "(end)".
		for (int32 Index = 0; Index < Box.Blocks.Num(); ++Index)
		{
			if (Box.Blocks[Index].Label.Get().ToString() == TEXT("Probe"))
			{
				const std::string Before = Index > 0 ? Describe(Box.Blocks[Index - 1]) : "(start)";
				const std::string After = Index + 1 < Box.Blocks.Num() ? Describe(Box.Blocks[Index + 1]) : "(end)";
				Out.push_back(MenuName + ": " + Before + " | " + After);
			}
		}
	}

	enum class EPlace
	{
		ToolBar,
		WindowMenu,
	};

	class LevelEditorMenus : public ::testing::Test
	{
	protected:
		// Loading is checked, so a test cannot run without the module in place.
		void SetUp() override { LevelEditor = &FModuleManager::LoadModuleChecked<FLevelEditorModule>("LevelEditor"); }
		void TearDown() override
		{
			// Resetting the variable and unloading the module keeps one test's settings and
			// registered state from reaching the next.
			StandIn::SetLevelEditorToolbarSettings(0);
			FModuleManager::Get().UnloadModule("LevelEditor");
		}

		// Builds the place with one extension at the hook that adds a "Probe" and counts its calls.
		std::vector<std::string> BuildWithProbe(EPlace Place, FName Hook, EExtensionHook::Position Position, int32& OutCalls)
		{
			TSharedRef<FExtender> Extender = MakeShared<FExtender>();
			OutCalls = 0;
			// The lambdas capture this pointer to OutCalls; it stays valid because the extender is
			// removed before BuildWithProbe returns.
			int32* Calls = &OutCalls;
			std::vector<std::string> Probes;
			if (Place == EPlace::ToolBar)
			{
				Extender->AddToolBarExtension(Hook, Position, nullptr,
				                              FToolBarExtensionDelegate::CreateLambda(
				                                  [Calls](FToolBarBuilder& Builder)
				                                  {
					                                  ++*Calls;
					                                  Builder.AddToolBarButton(FUIAction(), NAME_None, NSLOCTEXT("LevelEditorMenusTests", "Probe", "Probe"));
				                                  }));
				LevelEditor->GetToolBarExtensibilityManager()->AddExtender(Extender);
				for (const StandIn::FLevelEditorToolBarMenu& ToolBar : StandIn::BuildLevelEditorToolBars(*LevelEditor))
				{
					// The common "LevelEditor.LevelEditorToolBar." prefix is cut off so results
					// read like "PlayToolBar: …"; every built toolbar name must be at least that
					// long or substr throws.
					FindProbes(Utf8(ToolBar.MenuName.ToString()).substr(std::string("LevelEditor.LevelEditorToolBar.").size()), *ToolBar.Box, Probes);
				}
				// Removed here so the next case's build no longer contains this probe.
				LevelEditor->GetToolBarExtensibilityManager()->RemoveExtender(Extender);
			}
			else
			{
				Extender->AddMenuExtension(Hook, Position, nullptr,
				                           FMenuExtensionDelegate::CreateLambda(
				                               [Calls](FMenuBuilder& Builder)
				                               {
					                               ++*Calls;
					                               Builder.AddMenuEntry(NSLOCTEXT("LevelEditorMenusTests", "Probe", "Probe"), FText(), FSlateIcon(), FUIAction());
				                               }));
				LevelEditor->GetMenuExtensibilityManager()->AddExtender(Extender);
				// The menu bar itself is searched, then each pull-down is opened with OpenBlock;
				// blocks that open no menu return null and are skipped.
				const TSharedRef<const StandIn::FMultiBox> MenuBar = StandIn::BuildLevelEditorMenuBar(*LevelEditor);
				FindProbes("MenuBar", *MenuBar, Probes);
				for (const StandIn::FMultiBlock& PullDown : MenuBar->Blocks)
				{
					if (const TSharedPtr<const StandIn::FMultiBox> Menu = StandIn::OpenBlock(PullDown))
					{
						FindProbes(Utf8(PullDown.Label.Get().ToString()), *Menu, Probes);
					}
				}
				LevelEditor->GetMenuExtensibilityManager()->RemoveExtender(Extender);
			}
			return Probes;
		}

		FLevelEditorModule* LevelEditor = nullptr;
	};
} // namespace

TEST_F(LevelEditorMenus, ToolbarIsFiveToolMenusInTheEditorsOrderWithTheSettingsOneShownOnlyWhenItsVariableIsOne)
{
	const std::vector<std::string> Names = {"LevelEditor.LevelEditorToolBar.ModesToolBar", "LevelEditor.LevelEditorToolBar.AssetsToolBar",
	                                        "LevelEditor.LevelEditorToolBar.PlayToolBar", "LevelEditor.LevelEditorToolBar.User", "LevelEditor.LevelEditorToolBar.SettingsToolbar"};
	// Values 0, 1 and 2 show that only exactly 1 makes the settings toolbar visible, while all
	// five toolbars are built every time.
	for (const int32 Variable : {0, 1, 2})
	{
		SCOPED_TRACE(Variable);
		StandIn::SetLevelEditorToolbarSettings(Variable);

		const TArray<StandIn::FLevelEditorToolBarMenu> ToolBars = StandIn::BuildLevelEditorToolBars(*LevelEditor);

		std::vector<std::string> Built;
		std::vector<bool> Visible;
		for (const StandIn::FLevelEditorToolBarMenu& ToolBar : ToolBars)
		{
			Built.push_back(Utf8(ToolBar.MenuName.ToString()));
			Visible.push_back(ToolBar.bVisible);
		}
		EXPECT_EQ(Built, Names);
		EXPECT_EQ(Visible, (std::vector<bool>{true, true, true, true, Variable == 1}));
	}
}

TEST_F(LevelEditorMenus, AHookFiresOnlyWhereABuilderMeetsItsNameAndOneThatMatchesNothingAddsCallsAndLogsNothing)
{
	struct FCase
	{
		EPlace Place;
		const char* Hook;
		EExtensionHook::Position Position;
		std::vector<std::string> Probes;
	};
	using EExtensionHook::After;
	using EExtensionHook::Before;
	using EExtensionHook::First;
	// Each case gives where to hook and the exact Probe positions expected; an empty list means
	// the hook must never fire.
	const std::vector<FCase> Cases = {
	    // Sections: Before and First at the start, After at the end.
	    {EPlace::ToolBar, "Play", Before, {"PlayToolBar: (start) | Section Play"}},
	    {EPlace::ToolBar, "Play", First, {"PlayToolBar: Section Play | Button Play"}},
	    {EPlace::ToolBar, "Play", After, {"PlayToolBar: Button Stop | (end)"}},
	    {EPlace::ToolBar, "File", After, {"ModesToolBar: Button Save | Section EditorModes"}},
	    {EPlace::ToolBar, "Content", First, {"AssetsToolBar: Section Content | ComboButton Add"}},
	    // Built though collapsed, so its hooks fire too.
	    {EPlace::ToolBar, "ProjectSettings", After, {"SettingsToolbar: ComboButton Settings | (end)"}},
	    // Buttons: before and after the button of that name.
	    {EPlace::ToolBar, "RepeatLastPlay", After, {"PlayToolBar: Button Play | ComboButton Play Options"}},
	    {EPlace::ToolBar, "StopPlaySession", Before, {"PlayToolBar: ComboButton Play Options | Button Stop"}},
	    // No hook: UE4's section, a combo button's name, a tool menu's name.
	    {EPlace::ToolBar, "Settings", After, {}},
	    {EPlace::ToolBar, "PlayCombo", After, {}},
	    {EPlace::ToolBar, "LevelEditor.LevelEditorToolBar.PlayToolBar", After, {}},
	    // The Window menu's sections.
	    {EPlace::WindowMenu, "WindowLayout", After, {"Window: Entry Show Status Bar | (end)"}},
	    {EPlace::WindowMenu, "WindowLayout", First, {"Window: Section WindowLayout | Entry Load Layout"}},
	    {EPlace::WindowMenu, "GetContent", After, {"Window: Entry Fab | Section WindowLayout"}},
	    {EPlace::WindowMenu, "Settings", After, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.Place == EPlace::ToolBar ? "toolbar " : "menu ") + Case.Hook + " " + std::to_string(Case.Position));
		// The log line count is taken before the build so that any logging by a hook that matches
		// nothing shows up as a difference.
		const int64 LinesBefore = StandIn::GetLogLineCount();
		int32 Calls = 0;

		const std::vector<std::string> Probes = BuildWithProbe(Case.Place, FName(Case.Hook), Case.Position, Calls);

		EXPECT_EQ(Probes, Case.Probes);
		// Each firing adds exactly one Probe, so the call count must equal the number of Probes
		// found.
		EXPECT_EQ(Calls, (int32)Case.Probes.size()) << "called once per build where it adds, never elsewhere";
		EXPECT_EQ(StandIn::GetLogLineCount(), LinesBefore);
	}
}
