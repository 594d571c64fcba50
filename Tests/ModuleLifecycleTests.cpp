/*
 * Tests the plugin module's start-up and shut-down against the level editor. They check that
 * start-up registers the style and reloads textures before it loads the level editor, and that it
 * then adds one menu extender and one toolbar extender. They also check that unloading withdraws
 * both extenders and the style, and that loading again restores them without duplicates. The
 * ModuleLifecycle fixture reads the extender arrays of the level editor's extensibility managers
 * through inspection helpers, and rebuilds the Window menu and toolbar to see what a user would
 * see. Each test loads the plugin through LoadPluginModule from FModuleTest.
 */
#include "Modules/ModuleManager.h"
#include "StandIn/ExtensibilityManagerInspection.h"
#include "StandIn/SlateApplicationLifecycle.h"
#include "StandIn/SlateCoreInspection.h"
#include "Support/ModuleTestFixture.h"

#include <algorithm>

namespace
{
	// Style set name the module registers; tests look it up in the Slate style registry to see
	// whether start-up registered it and shut-down removed it.
	const FName PluginStyle(TEXT("KestraneQORINStyle"));

	class ModuleLifecycle : public FModuleTest
	{
	protected:
		// Dereferences LevelEditor() unchecked, so tests that may have unloaded it assert it is
		// non-null before reading extenders.
		static const TArray<TSharedPtr<FExtender>>& MenuExtenders() { return StandIn::FExtensibilityManagerInspector::GetExtenders(*LevelEditor()->GetMenuExtensibilityManager()); }
		static const TArray<TSharedPtr<FExtender>>& ToolBarExtenders()
		{
			return StandIn::FExtensibilityManagerInspector::GetExtenders(*LevelEditor()->GetToolBarExtensibilityManager());
		}

		// Counts occurrences rather than testing presence, so a style registered twice, for
		// example after unload and reload without unregistering, reads 2 and fails instead of
		// passing.
		static int64 CountRegistered(const FName Name)
		{
			const TArray<FName> Names = StandIn::GetRegisteredSlateStyleNames();
			return std::count(Names.begin(), Names.end(), Name);
		}

		// Whether the freshly built Window menu and toolbar show anything of the plugin.
		static bool MenusShowThePlugin()
		{
			const TSharedPtr<const StandIn::FMultiBox> Window = BuildWindowMenu();
			TSharedPtr<const StandIn::FMultiBox> Bar;
			// The menu box may be null, and the short-circuit keeps FindBlock from being handed a
			// null box.
			const bool bInWindow = Window && StandIn::FindBlock(*Window, TEXT("Kestrane QORIN"));
			const bool bInToolbar = FindToolBarBlock(TEXT("Kestrane QORIN"), Bar) != nullptr;
			// The menu and the toolbar come from the same module, so showing in only one of them
			// fails here even when the returned value is what the caller expects.
			EXPECT_EQ(bInWindow, bInToolbar);
			return bInWindow || bInToolbar;
		}
	};
} // namespace

TEST_F(ModuleLifecycle, StartupRegistersTheStyleAndReloadsTexturesBeforeItLoadsAndExtendsTheLevelEditor)
{
	// The fixture must start without the level editor, or the reload-time check below could not
	// tell whether start-up loaded it early.
	ASSERT_FALSE(FModuleManager::Get().IsModuleLoaded("LevelEditor"));
	bool bStyleRegisteredAtReload = false;
	bool bLevelEditorLoadedAtReload = true;
	// The hook records the state at the moment start-up reloads textures. The style flag starts
	// false and the editor flag starts true, so a hook that never runs fails both checks as well
	// as the reload count.
	StandIn::SetTextureReloadHook(FSimpleDelegate::CreateLambda(
	    [&]()
	    {
		    bStyleRegisteredAtReload = StandIn::FindRegisteredSlateStyle(PluginStyle) != nullptr;
		    bLevelEditorLoadedAtReload = FModuleManager::Get().IsModuleLoaded("LevelEditor");
	    }));

	LoadPluginModule();

	EXPECT_EQ(StandIn::GetTextureReloadCount(), 1);
	EXPECT_TRUE(bStyleRegisteredAtReload);
	EXPECT_FALSE(bLevelEditorLoadedAtReload);
	ASSERT_NE(LevelEditor(), nullptr);
	EXPECT_EQ(MenuExtenders().Num(), 1);
	EXPECT_EQ(ToolBarExtenders().Num(), 1);
}

TEST_F(ModuleLifecycle, StartupExtendsTheLevelEditorAlreadyLoadedWithoutLoadingItAgain)
{
	// Loading first means start-up must reuse this instance; the pointer comparison below fails if
	// it loaded another.
	IModuleInterface* Loaded = FModuleManager::Get().LoadModule("LevelEditor");
	ASSERT_NE(Loaded, nullptr);

	LoadPluginModule();

	EXPECT_EQ(static_cast<IModuleInterface*>(LevelEditor()), Loaded);
	EXPECT_EQ(MenuExtenders().Num(), 1);
	EXPECT_EQ(ToolBarExtenders().Num(), 1);
}

TEST_F(ModuleLifecycle, EachManagerHoldsOnlyItsOwnExtenderAndBothShareOneCommandListThatMapsNothing)
{
	LoadPluginModule();
	ASSERT_EQ(MenuExtenders().Num(), 1);
	ASSERT_EQ(ToolBarExtenders().Num(), 1);
	// Distinct extenders show that each manager got its own, not one shared extender added to
	// both.
	ASSERT_NE(MenuExtenders()[0], ToolBarExtenders()[0]);

	const TArray<TSharedRef<const FExtensionBase>>& MenuExtensions = StandIn::FSlateInspector::GetExtensions(*MenuExtenders()[0]);
	const TArray<TSharedRef<const FExtensionBase>>& ToolBarExtensions = StandIn::FSlateInspector::GetExtensions(*ToolBarExtenders()[0]);
	ASSERT_EQ(MenuExtensions.Num(), 1);
	ASSERT_EQ(ToolBarExtensions.Num(), 1);
	const FExtensionBase& Menu = *MenuExtensions[0];
	const FExtensionBase& ToolBar = *ToolBarExtensions[0];
	EXPECT_EQ(Menu.GetType(), EExtensionType::Menu);
	EXPECT_EQ(Menu.Hook, FName(TEXT("WindowLayout")));
	EXPECT_EQ(Menu.HookPosition, EExtensionHook::After);
	EXPECT_EQ(ToolBar.GetType(), EExtensionType::ToolBar);
	// The Play toolbar's section: UE5's toolbar has no "Settings" hook anywhere.
	EXPECT_EQ(ToolBar.Hook, FName(TEXT("Play")));
	EXPECT_EQ(ToolBar.HookPosition, EExtensionHook::After);

	// The menu extension's list is the reference that the toolbar extension and every entry of
	// both report menus must equal.
	const TSharedPtr<FUICommandList> CommandList = Menu.CommandList;
	ASSERT_TRUE(CommandList.IsValid());
	EXPECT_EQ(ToolBar.CommandList, CommandList);
	// Zero mappings: the list holds no command bindings, and the entries only carry the pointer.
	EXPECT_EQ(StandIn::FSlateInspector::GetMappedCommandCount(*CommandList), 0);
	// Every entry of both menus acts on that one list.
	for (const TSharedPtr<const StandIn::FMultiBox>& Reports : {OpenReportsSubMenu(), OpenToolbarReportsMenu()})
	{
		ASSERT_TRUE(Reports);
		// Three entries in each report menu; the label is streamed with a failure to name the
		// entry at fault.
		ASSERT_EQ(Reports->Blocks.Num(), 3);
		for (const StandIn::FMultiBlock& Entry : Reports->Blocks)
		{
			EXPECT_EQ(Entry.CommandList, TSharedPtr<const FUICommandList>(CommandList)) << Utf8(Entry.Label.Get());
		}
	}
}

TEST_F(ModuleLifecycle, ShutdownWithdrawsTheExtendersAndTheStyleSoRebuiltMenusCallNothingOfTheModule)
{
	LoadPluginModule();
	// Proves the plugin was visible before unloading, so the final false shows withdrawal rather
	// than a menu that never showed it.
	ASSERT_TRUE(MenusShowThePlugin());

	ASSERT_TRUE(FModuleManager::Get().UnloadModule("KestraneQORIN"));

	ASSERT_NE(LevelEditor(), nullptr);
	EXPECT_EQ(MenuExtenders().Num(), 0);
	EXPECT_EQ(ToolBarExtenders().Num(), 0);
	EXPECT_EQ(StandIn::FindRegisteredSlateStyle(PluginStyle), nullptr);
	// Shut-down must finish without raising any ensure report.
	EXPECT_EQ(StandIn::GetEnsureReportCount(), 0);
	// The module object is destroyed by now: a menu that still called it would show its entries.
	EXPECT_FALSE(MenusShowThePlugin());
}

TEST_F(ModuleLifecycle, ShutdownAfterTheLevelEditorWentAwayDoesNotLoadItAgain)
{
	LoadPluginModule();
	// The level editor goes first, so shut-down must clean up without reloading it.
	ASSERT_TRUE(FModuleManager::Get().UnloadModule("LevelEditor"));

	ASSERT_TRUE(FModuleManager::Get().UnloadModule("KestraneQORIN"));

	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded("LevelEditor"));
	EXPECT_EQ(StandIn::FindRegisteredSlateStyle(PluginStyle), nullptr);
}

TEST_F(ModuleLifecycle, ModuleLoadedAgainAfterUnloadingExtendsTheMenusOnceMore)
{
	LoadPluginModule();
	ASSERT_TRUE(FModuleManager::Get().UnloadModule("KestraneQORIN"));

	LoadPluginModule();

	EXPECT_EQ(MenuExtenders().Num(), 1);
	EXPECT_EQ(ToolBarExtenders().Num(), 1);
	EXPECT_EQ(CountRegistered(PluginStyle), 1);
	// Two because the count accumulates over the test: one reload per start-up.
	EXPECT_EQ(StandIn::GetTextureReloadCount(), 2);
	const TSharedPtr<const StandIn::FMultiBox> Window = BuildWindowMenu();
	ASSERT_TRUE(Window);
	// Exactly one submenu with the plugin's label shows that the first load's extender was not
	// left behind.
	EXPECT_EQ(std::count_if(Window->Blocks.begin(), Window->Blocks.end(),
	                        [](const StandIn::FMultiBlock& Block)
	                        { return Block.Type == StandIn::EMultiBlockType::SubMenu && Block.Label.Get().ToString() == TEXT("Kestrane QORIN"); }),
	          1);
}

TEST_F(ModuleLifecycle, ModuleKeepsTheEngineDefaultsForReloadingAndShutdown)
{
	IModuleInterface* Module = LoadPluginModule();
	ASSERT_NE(Module, nullptr);

	// These are the engine defaults for a module that overrides none of them.
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	EXPECT_FALSE(Module->IsGameModule());
}
