/*
 * Builds the editor that the module tests need, in order: project folder, frozen clock, cleared
 * content, dialogs and ensures, registered plugin, Slate application, started editor, then log
 * capture. TearDown unloads the plugin module and the Level Editor first, so their shut-downs run
 * while the editor and Slate are still up, then undoes the rest. The menu helpers build menus and
 * toolbars fresh on each call, and each returns null when a step is missing.
 */
#include "Support/ModuleTestFixture.h"

#include "Containers/StringConv.h"
#include "Modules/ModuleManager.h"
#include "StandIn/EditorLifecycle.h"
#include "StandIn/LevelEditorMenus.h"
#include "StandIn/LocalClock.h"
#include "StandIn/MessageDialogRecord.h"
#include "StandIn/PluginRegistry.h"
#include "StandIn/ProjectContent.h"
#include "StandIn/ProjectContext.h"
#include "StandIn/SlateApplicationLifecycle.h"
#include "StandIn/TextLocalization.h"
#include "TestSupport/ScratchFolder.h"

void FModuleTest::SetUp()
{
	const ::testing::TestInfo* Info = ::testing::UnitTest::GetInstance()->current_test_info();
	// One folder per process too: other builds may run the same test at the same moment.
	static const FScratchFolder Projects("KestraneQORINModuleTests");
	// Each test gets a fresh folder named Suite.Test.
	ProjectDir = FreshFolderIn(Projects, std::string(Info->test_suite_name()) + "." + Info->name());
	StandIn::SetProjectDir(FString(StringConv::Utf8ToUtf16(ProjectDir.string())));
	// The same frozen moment that FPluginTest sets, so both fixtures compute the same report
	// names.
	StandIn::FreezeLocalTime(FDateTime(2026, 3, 14, 15, 9, 26));
	StandIn::FProjectContent::Reset();
	StandIn::ResetShownMessageDialogs();
	StandIn::ResetEnsureReports();
	// Toolbar settings are set to 0 here and again in TearDown, so no test inherits another test's
	// value.
	StandIn::SetLevelEditorToolbarSettings(0);
	// The plugin is registered at its source folder, so the module's style finds its Resources
	// there.
	StandIn::RegisterPlugin(PluginName, FString(StringConv::Utf8ToUtf16(PluginDir.string())));
	StandIn::InitializeSlateApplication();
	StandIn::StartEditor();
	Log = std::make_unique<FLogCapture>(TEXT("LogKestraneQORIN"));
}

void FModuleTest::TearDown()
{
	FModuleManager::Get().UnloadModule("KestraneQORIN");
	FModuleManager::Get().UnloadModule("LevelEditor");
	Log.reset();
	StandIn::StopEditor();
	// Clears any texture reload hook that a test installed, by setting an empty delegate.
	StandIn::SetTextureReloadHook(FSimpleDelegate());
	StandIn::SetAbnormalExecution(false);
	StandIn::SetLevelEditorToolbarSettings(0);
	StandIn::ShutdownSlateApplication();
	StandIn::UnregisterPlugin(PluginName);
	StandIn::ResetShownMessageDialogs();
	StandIn::FProjectContent::Reset();
	StandIn::ResetLocalClock();
	std::error_code Ignored;
	// Removal errors are ignored, so a leftover folder does not fail the tear-down.
	std::filesystem::remove_all(ProjectDir, Ignored);
}

IModuleInterface* FModuleTest::LoadPluginModule()
{
	IModuleInterface* Module = FModuleManager::Get().LoadModule("KestraneQORIN");
	// A failed load is recorded here but still returns null, so callers can assert on it.
	EXPECT_NE(Module, nullptr);
	return Module;
}

FLevelEditorModule* FModuleTest::LevelEditor()
{
	return FModuleManager::GetModulePtr<FLevelEditorModule>("LevelEditor");
}

UKestraneQORINSubsystem* FModuleTest::EditorSubsystem()
{
	return GEditor ? GEditor->GetEditorSubsystem<UKestraneQORINSubsystem>() : nullptr;
}

TSharedPtr<const StandIn::FMultiBox> FModuleTest::BuildWindowMenu()
{
	FLevelEditorModule* Editor = LevelEditor();
	if (!Editor)
	{
		ADD_FAILURE() << "the Level Editor is not loaded";
		return nullptr;
	}
	const TSharedRef<const StandIn::FMultiBox> MenuBar = StandIn::BuildLevelEditorMenuBar(*Editor);
	const StandIn::FMultiBlock* Window = StandIn::FindBlock(*MenuBar, TEXT("Window"));
	if (!Window)
	{
		ADD_FAILURE() << "the menu bar has no Window menu";
		return nullptr;
	}
	return StandIn::OpenBlock(*Window);
}

TArray<StandIn::FLevelEditorToolBarMenu> FModuleTest::BuildToolBars()
{
	FLevelEditorModule* Editor = LevelEditor();
	if (!Editor)
	{
		ADD_FAILURE() << "the Level Editor is not loaded";
		return {};
	}
	return StandIn::BuildLevelEditorToolBars(*Editor);
}

const StandIn::FMultiBlock* FModuleTest::FindToolBarBlock(const FString& Label, TSharedPtr<const StandIn::FMultiBox>& OutBox)
{
	for (const StandIn::FLevelEditorToolBarMenu& ToolBar : BuildToolBars())
	{
		// Hidden toolbars are skipped. OutBox is set only when a block is found, and holds the box
		// that owns it.
		if (const StandIn::FMultiBlock* Block = ToolBar.bVisible ? StandIn::FindBlock(*ToolBar.Box, Label) : nullptr)
		{
			OutBox = ToolBar.Box;
			return Block;
		}
	}
	return nullptr;
}

TSharedPtr<const StandIn::FMultiBox> FModuleTest::OpenReportsSubMenu()
{
	const TSharedPtr<const StandIn::FMultiBox> Window = BuildWindowMenu();
	// Returns null at the first missing step. Only BuildWindowMenu records a failure.
	const StandIn::FMultiBlock* SubMenu = Window ? StandIn::FindBlock(*Window, TEXT("Kestrane QORIN")) : nullptr;
	return SubMenu ? StandIn::OpenBlock(*SubMenu) : nullptr;
}

TSharedPtr<const StandIn::FMultiBox> FModuleTest::OpenToolbarReportsMenu()
{
	TSharedPtr<const StandIn::FMultiBox> ToolBar;
	const StandIn::FMultiBlock* Combo = FindToolBarBlock(TEXT("Kestrane QORIN"), ToolBar);
	return Combo ? StandIn::OpenBlock(*Combo) : nullptr;
}

std::string FModuleTest::ReportText() const
{
	const UKestraneQORINSubsystem* Subsystem = EditorSubsystem();
	// The text is "<no subsystem>" when no editor is running.
	return Subsystem ? Utf8(Subsystem->ReportBuffer) : "<no subsystem>";
}

// Clears the report buffer, captured log messages and shown dialogs. Ensure reports are left as
// they are.
void FModuleTest::ForgetEarlierPicks()
{
	if (UKestraneQORINSubsystem* Subsystem = EditorSubsystem())
	{
		Subsystem->ReportBuffer.Empty();
	}
	Log->Messages.clear();
	StandIn::ResetShownMessageDialogs();
}

std::string Utf8(const FString& Text)
{
	return StringConv::Utf16ToUtf8(Text.GetStdView());
}

std::string Utf8(const FText& Text)
{
	return Utf8(Text.ToString());
}

std::string LocalisedAs(const FText& Text)
{
	FString Namespace;
	FString Key;
	if (!StandIn::FTextAccess::GetLocalization(Text, Namespace, Key))
	{
		return "<not localisable>";
	}
	// For example: "KestraneQORIN/ScanningTextures: Kestrane QORIN: scanning textures…".
	return Utf8(Namespace) + "/" + Utf8(Key) + ": " + Utf8(Text.ToString());
}
