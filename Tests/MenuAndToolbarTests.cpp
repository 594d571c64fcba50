/*
 * Tests the plugin's reports menu in the level editor. It appears as a submenu after the Window
 * menu's Layout section and as a combo button after the Play toolbar's section. The tests build or
 * open these menus and compare their description text, localisation keys and block flags. They
 * then click entries and inspect the report text, the log, the message dialogs shown and the
 * project's Saved folder. Picking an entry must run only its own report, and only the full report
 * shows a dialog, after its last log line. No editor, no editor subsystems, no Slate application
 * or abnormal execution must each stop every entry from running anything.
 */
#include "StandIn/EditorLifecycle.h"
#include "StandIn/MessageDialogRecord.h"
#include "StandIn/SlateApplicationLifecycle.h"
#include "StandIn/SlateCoreInspection.h"
#include "Styling/AppStyle.h"
#include "Support/ModuleTestFixture.h"
#include "Support/PluginTestFixture.h"

#include <algorithm>

namespace
{
	// Each report's first line; a picked entry is identified by which of these starts the report
	// text.
	const std::string FullReportHeader = "========== Kestrane QORIN - Full Optimization Report ==========";
	const std::string TextureAuditHeader = "--- Texture Audit ---";
	const std::string MaterialAuditHeader = "--- Shader / Material Audit ---";
	const std::string BottleneckHeader = "--- Bottleneck & Solvable Problems Summary ---";
	const std::string ReportDone = "Kestrane QORIN: Full report done. Check Output Log and Saved/KestraneQORIN/.";

	// Expected description of the built Window menu. Entries inside a submenu are indented two
	// spaces. The plugin's submenu comes last, with three entries: the full report uses the large
	// icon and the other two use Icon16.
	const std::string WindowMenu =
	    "Section \"Level Editor\" hook LevelEditorTabs\n"
	    "Entry \"Outliner\" tip \"Open the Outliner tab\"\n"
	    "Entry \"Details\" tip \"Open the Details tab\"\n"
	    "Section \"Get Content\" hook GetContent\n"
	    "Entry \"Fab\" tip \"Browse content to add to the project\"\n"
	    "Section \"Layout\" hook WindowLayout\n"
	    "SubMenu \"Load Layout\" tip \"Load a saved layout\"\n"
	    "  Entry \"Default Editor Layout\" tip \"Load the default layout\"\n"
	    "SubMenu \"Save Layout\" tip \"Save the current layout\"\n"
	    "  Entry \"Save Layout As...\" tip \"Save the current layout\"\n"
	    "SubMenu \"Remove Layout\" tip \"Remove saved layouts\"\n"
	    "  Entry \"Remove All User Layouts...\" tip \"Remove every layout you saved\"\n"
	    "Entry \"Enable Fullscreen\" tip \"Fill the screen with the editor window\"\n"
	    "Entry \"Show Toolbar\" tip \"Show the Level Editor's toolbar\"\n"
	    "Entry \"Show Status Bar\" tip \"Show the status bar\"\n"
	    "SubMenu \"Kestrane QORIN\" tip \"Performance Analysis: textures, shaders, bottlenecks\" icon KestraneQORINStyle/KestraneQORIN.Icon\n"
	    "  Entry \"Run Full Optimization Report\" tip \"Run texture, shader, and bottleneck report and save to file\" icon KestraneQORINStyle/KestraneQORIN.Icon\n"
	    "  Entry \"Run Texture Audit\" tip \"List large textures and streaming recommendations\" icon KestraneQORINStyle/KestraneQORIN.Icon16\n"
	    "  Entry \"Run Bottleneck Report\" tip \"Log common bottlenecks and solvable fixes\" icon KestraneQORINStyle/KestraneQORIN.Icon16\n";

	// Expected description of the Play toolbar: the plugin's combo button follows Stop and holds
	// the same three entries as the Window submenu, with shorter tips.
	const std::string PlayToolBar = "Section \"\" hook Play\n"
	                                "Button \"Play\" tip \"Play the level\" hook RepeatLastPlay\n"
	                                "ComboButton \"Play Options\" tip \"Change the play mode and settings\"\n"
	                                "  Entry \"Selected Viewport\" tip \"Play in the selected viewport\"\n"
	                                "  Entry \"New Editor Window (PIE)\" tip \"Play in a new window\"\n"
	                                "  Entry \"Standalone Game\" tip \"Play in a separate process\"\n"
	                                "Button \"Stop\" tip \"Stop the play session\" hook StopPlaySession\n"
	                                "ComboButton \"Kestrane QORIN\" tip \"QORIN\" icon KestraneQORINStyle/KestraneQORIN.Icon\n"
	                                "  Entry \"Run Full Optimization Report\" tip \"Run full report\" icon KestraneQORINStyle/KestraneQORIN.Icon\n"
	                                "  Entry \"Run Texture Audit\" tip \"Texture audit\" icon KestraneQORINStyle/KestraneQORIN.Icon16\n"
	                                "  Entry \"Run Bottleneck Report\" tip \"Bottleneck report\" icon KestraneQORINStyle/KestraneQORIN.Icon16\n";

	// Used to pick out the one Play toolbar among the toolbars the editor builds.
	const FName PlayToolBarName(TEXT("LevelEditor.LevelEditorToolBar.PlayToolBar"));

	// Chooses which of the two reports menus a case opens and clicks.
	enum class EReportsMenu
	{
		Window,
		Toolbar,
	};

	const char* NameOf(EReportsMenu Menu)
	{
		return Menu == EReportsMenu::Window ? "Window menu" : "toolbar menu";
	}

	class MenuAndToolbar : public FModuleTest
	{
	protected:
		// The plugin module is loaded after the base setup, so its menu and toolbar extensions are
		// in place before any test builds a menu.
		void SetUp() override
		{
			FModuleTest::SetUp();
			LoadPluginModule();
		}

		static TSharedPtr<const StandIn::FMultiBox> OpenReports(EReportsMenu Menu) { return Menu == EReportsMenu::Window ? OpenReportsSubMenu() : OpenToolbarReportsMenu(); }

		// Opens the menu afresh and picks its entry at Index, as a user would.
		static void Pick(EReportsMenu Menu, int32 Index)
		{
			const TSharedPtr<const StandIn::FMultiBox> Reports = OpenReports(Menu);
			// An ASSERT in a void helper returns only from Pick, so the calling test keeps going
			// after a missing entry and fails later on its own checks.
			ASSERT_TRUE(Reports && Reports->Blocks.IsValidIndex(Index)) << "no entry " << Index << " in the " << NameOf(Menu);
			StandIn::ClickBlock(Reports->Blocks[Index]);
		}

		// Each dialog as "<Ok or not> <namespace>/<key>: <source>".
		static std::vector<std::string> ShownMessages()
		{
			std::vector<std::string> Shown;
			for (const StandIn::FShownMessageDialog& Dialog : StandIn::GetShownMessageDialogs())
			{
				// Any message type other than Ok is shown as "Not Ok ".
				Shown.push_back(std::string(Dialog.MessageType == EAppMsgType::Ok ? "Ok " : "Not Ok ") + LocalisedAs(Dialog.Message));
			}
			return Shown;
		}

		// True when the icon has neither a small style name nor a status overlay style name, so
		// only its base style is set.
		static bool IconHasNoSmallOrOverlayVariant(const StandIn::FMultiBlock& Block)
		{
			const StandIn::FSlateIconNames Names = StandIn::FSlateCoreInspector::GetIconNames(Block.Icon.Get());
			return Names.SmallStyleName.IsNone() && Names.StatusOverlayStyleName.IsNone();
		}
	};
} // namespace

TEST_F(MenuAndToolbar, WindowMenuOffersTheReportsSubMenuAfterTheLayoutSectionEachTimeItIsBuilt)
{
	// The menu is built twice, so a second build must neither repeat the submenu nor lose it.
	for (int32 Build = 1; Build <= 2; ++Build)
	{
		SCOPED_TRACE(Build);
		const TSharedPtr<const StandIn::FMultiBox> Window = BuildWindowMenu();

		ASSERT_TRUE(Window);
		EXPECT_EQ(Utf8(StandIn::DescribeMultiBox(*Window)), WindowMenu);
	}
}

TEST_F(MenuAndToolbar, ToolbarOffersTheReportsComboButtonAfterThePlaySectionAndNowhereElseEachTimeItIsBuilt)
{
	// The Settings toolbar is built whether or not it shows; the button must not be in it either way.
	for (const int32 SettingsVariable : {0, 1, 0})
	{
		SCOPED_TRACE("LevelEditorToolbarSettings " + std::to_string(SettingsVariable));
		StandIn::SetLevelEditorToolbarSettings(SettingsVariable);

		const TArray<StandIn::FLevelEditorToolBarMenu> ToolBars = BuildToolBars();

		// Five toolbars are built. Exactly one is the Play toolbar with the combo button, and the
		// text of every other one must not mention the plugin.
		ASSERT_EQ(ToolBars.Num(), 5);
		int32 PlayToolBars = 0;
		for (const StandIn::FLevelEditorToolBarMenu& ToolBar : ToolBars)
		{
			SCOPED_TRACE(Utf8(ToolBar.MenuName.ToString()));
			if (ToolBar.MenuName == PlayToolBarName)
			{
				++PlayToolBars;
				EXPECT_EQ(Utf8(StandIn::DescribeMultiBox(*ToolBar.Box)), PlayToolBar);
			}
			else
			{
				EXPECT_EQ(Utf8(StandIn::DescribeMultiBox(*ToolBar.Box)).find("Kestrane QORIN"), std::string::npos);
			}
		}
		EXPECT_EQ(PlayToolBars, 1);
	}
}

TEST_F(MenuAndToolbar, EveryTextIsLocalisableUnderThePluginNamespaceWithItsOwnKey)
{
	const TSharedPtr<const StandIn::FMultiBox> Window = BuildWindowMenu();
	TSharedPtr<const StandIn::FMultiBox> Bar;
	ASSERT_TRUE(Window);
	const StandIn::FMultiBlock* SubMenu = StandIn::FindBlock(*Window, TEXT("Kestrane QORIN"));
	// Bar receives the toolbar box that Combo was found in and is held for the whole test.
	const StandIn::FMultiBlock* Combo = FindToolBarBlock(TEXT("Kestrane QORIN"), Bar);
	ASSERT_TRUE(SubMenu && Combo);

	std::vector<std::string> Texts;
	const auto AddTexts = [&Texts](const StandIn::FMultiBlock& Block)
	{
		Texts.push_back(LocalisedAs(Block.Label.Get()));
		Texts.push_back(LocalisedAs(Block.ToolTip.Get()));
	};
	// Texts are gathered as the opener's label and tip, then each entry's, first for the Window
	// submenu and then for the toolbar combo, in that fixed order.
	for (const StandIn::FMultiBlock* Opener : {SubMenu, Combo})
	{
		AddTexts(*Opener);
		const TSharedPtr<const StandIn::FMultiBox> Reports = StandIn::OpenBlock(*Opener);
		ASSERT_TRUE(Reports);
		for (const StandIn::FMultiBlock& Entry : Reports->Blocks)
		{
			AddTexts(Entry);
		}
	}

	// Each line has the form "<namespace>/<key>: <source>", as LocalisedAs formats it. Both menus
	// use the same keys for their three entries.
	const std::vector<std::string> Expected = {
	    "KestraneQORIN/KestraneQORINMenu: Kestrane QORIN",        "KestraneQORIN/KestraneQORINTooltip: Performance Analysis: textures, shaders, bottlenecks",
	    "KestraneQORIN/FullReport: Run Full Optimization Report", "KestraneQORIN/FullReportTip: Run texture, shader, and bottleneck report and save to file",
	    "KestraneQORIN/TextureAudit: Run Texture Audit",          "KestraneQORIN/TextureAuditTip: List large textures and streaming recommendations",
	    "KestraneQORIN/BottleneckReport: Run Bottleneck Report",  "KestraneQORIN/BottleneckReportTip: Log common bottlenecks and solvable fixes",
	    "KestraneQORIN/KestraneQORIN_Label: Kestrane QORIN",      "KestraneQORIN/KestraneQORIN_Tooltip: QORIN",
	    "KestraneQORIN/FullReport: Run Full Optimization Report", "KestraneQORIN/FullReportTip: Run full report",
	    "KestraneQORIN/TextureAudit: Run Texture Audit",          "KestraneQORIN/TextureAuditTip: Texture audit",
	    "KestraneQORIN/BottleneckReport: Run Bottleneck Report",  "KestraneQORIN/BottleneckReportTip: Bottleneck report",
	};
	EXPECT_EQ(Texts, Expected);
}

TEST_F(MenuAndToolbar, MenusAreBuiltAsPlainButtonsThatCloseTheMenuInTheAppStyle)
{
	const TSharedPtr<const StandIn::FMultiBox> Window = BuildWindowMenu();
	TSharedPtr<const StandIn::FMultiBox> Bar;
	ASSERT_TRUE(Window);
	const StandIn::FMultiBlock* SubMenu = StandIn::FindBlock(*Window, TEXT("Kestrane QORIN"));
	const StandIn::FMultiBlock* Combo = FindToolBarBlock(TEXT("Kestrane QORIN"), Bar);
	ASSERT_TRUE(SubMenu && Combo);

	// The submenu opens on hover rather than on click, closes the menu window once an entry is
	// chosen, and has no extension hook of its own.
	EXPECT_FALSE(SubMenu->bOpenSubMenuOnClick);
	EXPECT_TRUE(SubMenu->bShouldCloseWindowAfterMenuSelection);
	EXPECT_TRUE(SubMenu->ExtensionHook.IsNone());
	EXPECT_TRUE(IconHasNoSmallOrOverlayVariant(*SubMenu));
	// The combo button has no execute action of its own, so clicking it only opens its menu (see
	// ClickingTheComboButtonItselfRunsNothing).
	EXPECT_FALSE(Combo->bSimpleComboBox);
	EXPECT_FALSE(Combo->Action.ExecuteAction.IsBound());
	EXPECT_TRUE(IconHasNoSmallOrOverlayVariant(*Combo));

	const TSharedPtr<const StandIn::FMultiBox> ToolbarMenu = StandIn::OpenBlock(*Combo);
	ASSERT_TRUE(ToolbarMenu);
	EXPECT_EQ(ToolbarMenu->StyleSet, &FAppStyle::Get());
	EXPECT_TRUE(ToolbarMenu->bShouldCloseWindowAfterMenuSelection);
	EXPECT_FALSE(ToolbarMenu->bCloseSelfOnly);

	// Both reports menus must hold only plain button entries, each with a bound action, a
	// can-execute check and no repeat.
	for (const TSharedPtr<const StandIn::FMultiBox>& Reports : {StandIn::OpenBlock(*SubMenu), ToolbarMenu})
	{
		ASSERT_TRUE(Reports);
		for (const StandIn::FMultiBlock& Entry : Reports->Blocks)
		{
			SCOPED_TRACE(Utf8(Entry.Label.Get()));
			EXPECT_EQ(Entry.Type, StandIn::EMultiBlockType::MenuEntry);
			EXPECT_EQ(Entry.UserInterfaceActionType, EUserInterfaceActionType::Button);
			EXPECT_TRUE(Entry.ExtensionHook.IsNone());
			EXPECT_TRUE(Entry.Action.ExecuteAction.IsBound());
			// The engine's constructor from an execute delegate adds its Slate check.
			EXPECT_TRUE(Entry.Action.CanExecuteAction.IsBound());
			EXPECT_EQ(Entry.Action.RepeatMode, EUIActionRepeatMode::RepeatDisabled);
			EXPECT_TRUE(IconHasNoSmallOrOverlayVariant(Entry));
		}
	}
}

TEST_F(MenuAndToolbar, PickingAnEntryRunsExactlyItsReportAndOnlyTheFullReportShowsItsMessage)
{
	struct FCase
	{
		EReportsMenu Menu;
		int32 Index;
		std::string FirstLine;
		std::vector<std::string> AbsentHeaders;
		std::vector<std::string> Messages;
	};
	// Index 0 is the full report, 1 the texture audit and 2 the bottleneck report, in both menus.
	// Only the full report shows a dialog, and each menu's dialog uses its own key (ReportDone or
	// ReportDone2) with the same text.
	const FCase Cases[] = {
	    {EReportsMenu::Window, 0, FullReportHeader, {}, {"Ok KestraneQORIN/ReportDone: " + ReportDone}},
	    {EReportsMenu::Window, 1, TextureAuditHeader, {FullReportHeader, MaterialAuditHeader, BottleneckHeader}, {}},
	    {EReportsMenu::Window, 2, BottleneckHeader, {FullReportHeader, TextureAuditHeader, MaterialAuditHeader}, {}},
	    {EReportsMenu::Toolbar, 0, FullReportHeader, {}, {"Ok KestraneQORIN/ReportDone2: " + ReportDone}},
	    {EReportsMenu::Toolbar, 1, TextureAuditHeader, {FullReportHeader, MaterialAuditHeader, BottleneckHeader}, {}},
	    {EReportsMenu::Toolbar, 2, BottleneckHeader, {FullReportHeader, TextureAuditHeader, MaterialAuditHeader}, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(std::string(NameOf(Case.Menu)) + " entry " + std::to_string(Case.Index));
		// Called before each pick so that the report text, log and dialogs checked below hold only
		// this case's output.
		ForgetEarlierPicks();

		Pick(Case.Menu, Case.Index);

		const std::vector<std::string> Lines = SplitLines(ReportText());
		ASSERT_FALSE(Lines.empty());
		EXPECT_EQ(Lines.front(), Case.FirstLine);
		// The header must occur exactly once, so the pick ran its report a single time.
		EXPECT_EQ(std::count(Lines.begin(), Lines.end(), Case.FirstLine), 1);
		for (const std::string& Absent : Case.AbsentHeaders)
		{
			EXPECT_EQ(std::count(Lines.begin(), Lines.end(), Absent), 0) << Absent;
		}
		const std::vector<std::string> Logged = Log->LogLines();
		ASSERT_FALSE(Logged.empty());
		EXPECT_EQ(Logged.front(), Case.FirstLine);
		EXPECT_EQ(ShownMessages(), Case.Messages);
	}
}

TEST_F(MenuAndToolbar, FullReportShowsItsMessageAlsoWhenNoFileIsWritten)
{
	ASSERT_TRUE(EditorSubsystem());
	// With file writing off, both full reports must still show their dialogs and must not create
	// the Saved folder.
	EditorSubsystem()->bWriteReportToFile = false;

	Pick(EReportsMenu::Window, 0);
	Pick(EReportsMenu::Toolbar, 0);

	const std::vector<std::string> Expected = {"Ok KestraneQORIN/ReportDone: " + ReportDone, "Ok KestraneQORIN/ReportDone2: " + ReportDone};
	EXPECT_EQ(ShownMessages(), Expected);
	EXPECT_FALSE(std::filesystem::exists(ProjectDir / "Saved"));
}

TEST_F(MenuAndToolbar, WithoutTheEditorOrItsSubsystemPickingRunsNothingAndShowsNothing)
{
	struct FCase
	{
		const char* Situation;
		void (*Apply)();
	};
	// Lambdas with no captures convert to the plain function pointers that FCase holds.
	const FCase Cases[] = {
	    {"no editor", [] { StandIn::StopEditor(); }},
	    {"editor without subsystems", [] { GEditor->DeinitEditorSubsystems(); }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Situation);
		// The editor is restarted every case, because the first case leaves it stopped. The menus
		// are opened while it runs, and the situation is applied afterwards, so entries built
		// earlier are clicked with the editor or its subsystems gone.
		StandIn::StopEditor();
		StandIn::StartEditor();
		const TSharedPtr<const StandIn::FMultiBox> Window = OpenReportsSubMenu();
		const TSharedPtr<const StandIn::FMultiBox> Toolbar = OpenToolbarReportsMenu();
		ASSERT_TRUE(Window && Toolbar);
		ForgetEarlierPicks();
		Case.Apply();

		for (const TSharedPtr<const StandIn::FMultiBox>& Reports : {Window, Toolbar})
		{
			for (const StandIn::FMultiBlock& Entry : Reports->Blocks)
			{
				StandIn::ClickBlock(Entry);
			}
		}

		// Nothing logged, no dialog and no Saved folder mean that no entry reached any report.
		EXPECT_TRUE(Log->Messages.empty());
		EXPECT_TRUE(ShownMessages().empty());
		EXPECT_FALSE(std::filesystem::exists(ProjectDir / "Saved"));
	}
}

TEST_F(MenuAndToolbar, ClickingTheComboButtonItselfRunsNothing)
{
	TSharedPtr<const StandIn::FMultiBox> Bar;
	const StandIn::FMultiBlock* Combo = FindToolBarBlock(TEXT("Kestrane QORIN"), Bar);
	ASSERT_TRUE(Combo);

	// ClickBlock returns false here because the combo button has no execute action bound.
	EXPECT_FALSE(StandIn::ClickBlock(*Combo));

	EXPECT_EQ(ReportText(), "");
	EXPECT_TRUE(Log->Messages.empty());
	EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(MenuAndToolbar, FullReportMessageBoxOpensOnlyAfterTheReportsLastLineAndTheSavedFileLine)
{
	for (const EReportsMenu Menu : {EReportsMenu::Window, EReportsMenu::Toolbar})
	{
		SCOPED_TRACE(NameOf(Menu));
		ForgetEarlierPicks();
		const TSharedPtr<const StandIn::FMultiBox> Reports = OpenReports(Menu);
		ASSERT_TRUE(Reports && Reports->Blocks.Num() == 3);
		// Log lines are counted before the click, so the dialog's recorded count can be measured
		// against the lines this report added.
		const int64 LinesBeforePick = StandIn::GetLogLineCount();

		StandIn::ClickBlock(Reports->Blocks[0]);

		const TArray<StandIn::FShownMessageDialog> Shown = StandIn::GetShownMessageDialogs();
		ASSERT_EQ(Shown.Num(), 1);
		const std::vector<std::string> Lines = Log->LogLines();
		ASSERT_GE(Lines.size(), 2u);
		// The report's closing line must be second to last, followed by the saved-file line.
		EXPECT_EQ(Lines[Lines.size() - 2], "========== End Report ==========");
		EXPECT_EQ(Lines.back().rfind("Report saved to: ", 0), 0u) << Lines.back();
		// Every one of those lines was out before the box opened, and after it came only the
		// engine's line that it closed.
		EXPECT_GE(Shown[0].LogLinesBefore - LinesBeforePick, (int64)Lines.size());
		EXPECT_EQ(Shown[0].LogLinesBefore + 1, StandIn::GetLogLineCount());
	}
}

TEST_F(MenuAndToolbar, EntriesRunNothingWithoutSlateOrWhileItReportsAbnormalExecution)
{
	struct FCase
	{
		const char* Situation;
		void (*Apply)();
	};
	const FCase Cases[] = {
	    {"stopped at a script breakpoint", [] { StandIn::SetAbnormalExecution(true); }},
	    {"no Slate application", [] { StandIn::ShutdownSlateApplication(); }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Situation);
		// Slate and the normal execution state are restored first, because the previous case
		// leaves Slate shut down or the abnormal flag set.
		StandIn::InitializeSlateApplication();
		StandIn::SetAbnormalExecution(false);
		const TSharedPtr<const StandIn::FMultiBox> Window = OpenReportsSubMenu();
		const TSharedPtr<const StandIn::FMultiBox> Toolbar = OpenToolbarReportsMenu();
		ASSERT_TRUE(Window && Toolbar);
		ForgetEarlierPicks();
		Case.Apply();

		for (const TSharedPtr<const StandIn::FMultiBox>& Reports : {Window, Toolbar})
		{
			for (const StandIn::FMultiBlock& Entry : Reports->Blocks)
			{
				// A false return means the entry's can-execute check refused, so its action never
				// ran.
				EXPECT_FALSE(StandIn::ClickBlock(Entry)) << Utf8(Entry.Label.Get());
			}
		}

		EXPECT_EQ(ReportText(), "");
		EXPECT_TRUE(Log->Messages.empty());
		EXPECT_TRUE(ShownMessages().empty());
		EXPECT_FALSE(std::filesystem::exists(ProjectDir / "Saved"));

		// Back to normal, the very same entry runs.
		StandIn::InitializeSlateApplication();
		StandIn::SetAbnormalExecution(false);
		// Entry 2 is the bottleneck report, which only logs, so a non-empty log shows that the
		// restored state lets it run.
		EXPECT_TRUE(StandIn::ClickBlock(Window->Blocks[2]));
		EXPECT_FALSE(Log->Messages.empty());
	}
}
