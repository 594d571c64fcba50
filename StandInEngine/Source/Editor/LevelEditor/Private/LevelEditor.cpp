/*
 * Creates the Level Editor module's two extensibility managers and builds its menu bar and its
 * five toolbar menus from fill functions in this file. Each build applies whatever extenders the
 * managers hold when it is called. BuildLevelEditorMenuBar and BuildLevelEditorToolBars read the
 * managers through the module's getters, so StartupModule must run before them and ShutdownModule
 * after them. Pull-down bodies and combo-button dropdowns are filled through delegates when they
 * open. The section, pull-down and button names given to the builders are the hooks extenders
 * attach to. A file-level integer, set through SetLevelEditorToolbarSettings, decides only whether
 * the Settings toolbar is reported visible.
 */
#include "LevelEditor.h"

#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Modules/ModuleManager.h"
#include "StandIn/LevelEditorMenus.h"

#define LOCTEXT_NAMESPACE "LevelEditor"

IMPLEMENT_MODULE(FLevelEditorModule, LevelEditor)

void FLevelEditorModule::StartupModule()
{
	// Each startup makes fresh, empty managers. The builders below dereference them without
	// checking, so they may only be called between StartupModule and ShutdownModule.
	MenuExtensibilityManager = MakeShareable(new FExtensibilityManager);
	ToolBarExtensibilityManager = MakeShareable(new FExtensibilityManager);
}

void FLevelEditorModule::ShutdownModule()
{
	// Releases the module's references. From here on, both getters return null pointers.
	ToolBarExtensibilityManager.Reset();
	MenuExtensibilityManager.Reset();
}

namespace
{
	// The Level Editor's own entries do nothing in the stand-in; they are there so extensions have
	// neighbours and hooks as in the editor.
	void AddPlainEntry(FMenuBuilder& Builder, const FText& Label, const FText& ToolTip)
	{
		// The empty FUIAction binds nothing, so choosing the entry runs nothing. No hook name is
		// passed, so extenders can place entries only relative to the surrounding section.
		Builder.AddMenuEntry(Label, ToolTip, FSlateIcon(), FUIAction());
	}

	void FillFileMenu(FMenuBuilder& Builder)
	{
		// "FileLevel" is the hook an extender names to add before or after this section; the
		// LOCTEXT is only the visible heading.
		Builder.BeginSection("FileLevel", LOCTEXT("LevelHeading", "Level"));
		AddPlainEntry(Builder, LOCTEXT("NewLevel", "New Level"), LOCTEXT("NewLevelTip", "Create a new level"));
		AddPlainEntry(Builder, LOCTEXT("SaveLevel", "Save Current Level"), LOCTEXT("SaveLevelTip", "Save the current level"));
		Builder.EndSection();
	}

	void FillEditMenu(FMenuBuilder& Builder)
	{
		// "EditHistory" is this section's extension hook.
		Builder.BeginSection("EditHistory", LOCTEXT("HistoryHeading", "History"));
		AddPlainEntry(Builder, LOCTEXT("Undo", "Undo"), LOCTEXT("UndoTip", "Undo the last action"));
		AddPlainEntry(Builder, LOCTEXT("Redo", "Redo"), LOCTEXT("RedoTip", "Redo the last undone action"));
		Builder.EndSection();
	}

	// Each of the three layout submenus holds a single entry, filled only when that submenu opens.
	void FillLoadLayoutMenu(FMenuBuilder& Builder)
	{
		AddPlainEntry(Builder, LOCTEXT("DefaultLayout", "Default Editor Layout"), LOCTEXT("DefaultLayoutTip", "Load the default layout"));
	}

	void FillSaveLayoutMenu(FMenuBuilder& Builder)
	{
		AddPlainEntry(Builder, LOCTEXT("SaveLayoutAs", "Save Layout As..."), LOCTEXT("SaveLayoutAsTip", "Save the current layout"));
	}

	void FillRemoveLayoutMenu(FMenuBuilder& Builder)
	{
		AddPlainEntry(Builder, LOCTEXT("RemoveLayouts", "Remove All User Layouts..."), LOCTEXT("RemoveLayoutsTip", "Remove every layout you saved"));
	}

	void AddToggle(FMenuBuilder& Builder, const FText& Label, const FText& ToolTip)
	{
		// Same as AddPlainEntry but shown as a toggle button. With an empty FUIAction, nothing
		// binds its checked state.
		Builder.AddMenuEntry(Label, ToolTip, FSlateIcon(), FUIAction(), NAME_None, EUserInterfaceActionType::ToggleButton);
	}

	// As the editor's Window menu: the tab manager's section, then content, then layouts, where the
	// main frame's entries come first and the Level Editor's toggles after them.
	void FillWindowMenu(FMenuBuilder& Builder)
	{
		// Extenders see the sections in this order: LevelEditorTabs, GetContent, then
		// WindowLayout.
		Builder.BeginSection("LevelEditorTabs", LOCTEXT("TabsHeading", "Level Editor"));
		AddPlainEntry(Builder, LOCTEXT("Outliner", "Outliner"), LOCTEXT("OutlinerTip", "Open the Outliner tab"));
		AddPlainEntry(Builder, LOCTEXT("Details", "Details"), LOCTEXT("DetailsTip", "Open the Details tab"));
		Builder.EndSection();
		Builder.BeginSection("GetContent", LOCTEXT("GetContentHeading", "Get Content"));
		AddPlainEntry(Builder, LOCTEXT("Fab", "Fab"), LOCTEXT("FabTip", "Browse content to add to the project"));
		Builder.EndSection();
		Builder.BeginSection("WindowLayout", LOCTEXT("LayoutHeading", "Layout"));
		// CreateStatic binds the free fill functions, so each submenu's body is built anew every
		// time it opens, not while this menu is built.
		Builder.AddSubMenu(LOCTEXT("LoadLayout", "Load Layout"), LOCTEXT("LoadLayoutTip", "Load a saved layout"), FNewMenuDelegate::CreateStatic(&FillLoadLayoutMenu));
		Builder.AddSubMenu(LOCTEXT("SaveLayout", "Save Layout"), LOCTEXT("SaveLayoutTip", "Save the current layout"), FNewMenuDelegate::CreateStatic(&FillSaveLayoutMenu));
		Builder.AddSubMenu(LOCTEXT("RemoveLayout", "Remove Layout"), LOCTEXT("RemoveLayoutTip", "Remove saved layouts"), FNewMenuDelegate::CreateStatic(&FillRemoveLayoutMenu));
		AddToggle(Builder, LOCTEXT("Fullscreen", "Enable Fullscreen"), LOCTEXT("FullscreenTip", "Fill the screen with the editor window"));
		AddToggle(Builder, LOCTEXT("ShowToolbar", "Show Toolbar"), LOCTEXT("ShowToolbarTip", "Show the Level Editor's toolbar"));
		AddToggle(Builder, LOCTEXT("ShowStatusBar", "Show Status Bar"), LOCTEXT("ShowStatusBarTip", "Show the status bar"));
		Builder.EndSection();
	}

	void FillHelpMenu(FMenuBuilder& Builder)
	{
		Builder.BeginSection("HelpApplication", LOCTEXT("ApplicationHeading", "Application"));
		AddPlainEntry(Builder, LOCTEXT("About", "About Unreal Editor"), LOCTEXT("AboutTip", "Version and credits"));
		Builder.EndSection();
	}

	TSharedRef<SWidget> MakeSettingsMenu()
	{
		// The dropdown menus made for combo buttons get no extender, so toolbar extensions cannot
		// add to them. They are rebuilt each time their button opens.
		FMenuBuilder Builder(true, nullptr);
		Builder.BeginSection("ProjectSettingsSection", LOCTEXT("ProjectHeading", "Project"));
		AddPlainEntry(Builder, LOCTEXT("ProjectSettings", "Project Settings..."), LOCTEXT("ProjectSettingsTip", "Change the settings of the project"));
		AddPlainEntry(Builder, LOCTEXT("Plugins", "Plugins"), LOCTEXT("PluginsTip", "Enable or disable plugins"));
		Builder.EndSection();
		return Builder.MakeWidget();
	}

	TSharedRef<SWidget> MakeModesMenu()
	{
		FMenuBuilder Builder(true, nullptr);
		AddPlainEntry(Builder, LOCTEXT("SelectMode", "Select"), LOCTEXT("SelectModeTip", "Select and transform actors"));
		AddPlainEntry(Builder, LOCTEXT("LandscapeMode", "Landscape"), LOCTEXT("LandscapeModeTip", "Sculpt and paint landscapes"));
		return Builder.MakeWidget();
	}

	TSharedRef<SWidget> MakeAddMenu()
	{
		FMenuBuilder Builder(true, nullptr);
		AddPlainEntry(Builder, LOCTEXT("ImportContent", "Import Content..."), LOCTEXT("ImportContentTip", "Import files into the project"));
		return Builder.MakeWidget();
	}

	TSharedRef<SWidget> MakeBlueprintsMenu()
	{
		FMenuBuilder Builder(true, nullptr);
		AddPlainEntry(Builder, LOCTEXT("NewBlueprint", "New Empty Blueprint Class..."), LOCTEXT("NewBlueprintTip", "Create a Blueprint class"));
		return Builder.MakeWidget();
	}

	TSharedRef<SWidget> MakePlayOptionsMenu()
	{
		FMenuBuilder Builder(true, nullptr);
		AddPlainEntry(Builder, LOCTEXT("PlaySelectedViewport", "Selected Viewport"), LOCTEXT("PlaySelectedViewportTip", "Play in the selected viewport"));
		AddPlainEntry(Builder, LOCTEXT("PlayNewWindow", "New Editor Window (PIE)"), LOCTEXT("PlayNewWindowTip", "Play in a new window"));
		AddPlainEntry(Builder, LOCTEXT("PlayStandalone", "Standalone Game"), LOCTEXT("PlayStandaloneTip", "Play in a separate process"));
		return Builder.MakeWidget();
	}

	// Prefix of every toolbar menu name. Appending a table name gives, for example,
	// "LevelEditor.LevelEditorToolBar.PlayToolBar", which becomes that toolbar's customization
	// name.
	const TCHAR* const ToolBarPrefix = TEXT("LevelEditor.LevelEditorToolBar.");

	void FillModesToolBar(FToolBarBuilder& Builder)
	{
		Builder.BeginSection("File");
		// "SaveCurrent" is passed as this button's extension hook name.
		Builder.AddToolBarButton(FUIAction(), "SaveCurrent", LOCTEXT("SaveButton", "Save"), LOCTEXT("SaveButtonTip", "Save the current level"));
		Builder.EndSection();
		Builder.BeginSection("EditorModes");
		// This combo button gets no hook name, so extenders can only place items relative to the
		// "EditorModes" section.
		Builder.AddComboButton(FUIAction(), FOnGetContent::CreateStatic(&MakeModesMenu), LOCTEXT("ModesButton", "Selection Mode"),
		                       LOCTEXT("ModesButtonTip", "Change the editor mode"));
		Builder.EndSection();
	}

	void FillAssetsToolBar(FToolBarBuilder& Builder)
	{
		Builder.BeginSection("Content");
		Builder.AddComboButton(FUIAction(), FOnGetContent::CreateStatic(&MakeAddMenu), LOCTEXT("AddButton", "Add"), LOCTEXT("AddButtonTip", "Add content to the project"));
		Builder.AddComboButton(FUIAction(), FOnGetContent::CreateStatic(&MakeBlueprintsMenu), LOCTEXT("BlueprintsButton", "Blueprints"),
		                       LOCTEXT("BlueprintsButtonTip", "Create and open Blueprints"));
		Builder.EndSection();
	}

	// The play controls' buttons are named after their commands.
	void FillPlayToolBar(FToolBarBuilder& Builder)
	{
		Builder.BeginSection("Play");
		// "RepeatLastPlay" and, below, "StopPlaySession" are the hooks extenders use to sit beside
		// Play and Stop.
		Builder.AddToolBarButton(FUIAction(), "RepeatLastPlay", LOCTEXT("PlayButton", "Play"), LOCTEXT("PlayButtonTip", "Play the level"));
		// A combo button is no hook, whatever its entry is called.
		Builder.AddComboButton(FUIAction(), FOnGetContent::CreateStatic(&MakePlayOptionsMenu), LOCTEXT("PlayOptionsButton", "Play Options"),
		                       LOCTEXT("PlayOptionsButtonTip", "Change the play mode and settings"), TAttribute<FSlateIcon>(), false, "PlayCombo");
		Builder.AddToolBarButton(FUIAction(), "StopPlaySession", LOCTEXT("StopButton", "Stop"), LOCTEXT("StopButtonTip", "Stop the play session"));
		Builder.EndSection();
	}

	// Left to plugins: the editor puts nothing of its own here.
	void FillUserToolBar(FToolBarBuilder& /*Builder*/)
	{
	}

	void FillSettingsToolBar(FToolBarBuilder& Builder)
	{
		// This is the Settings toolbar's only section. It is built even when the toolbar is
		// hidden, so extensions hooked to "ProjectSettings" still run.
		Builder.BeginSection("ProjectSettings");
		Builder.AddComboButton(FUIAction(), FOnGetContent::CreateStatic(&MakeSettingsMenu), LOCTEXT("SettingsButton", "Settings"),
		                       LOCTEXT("SettingsButtonTip", "Project and editor settings"));
		Builder.EndSection();
	}

	// Only the value 1 shows the Settings toolbar; 0 and every other value, negatives included,
	// hide it.
	int32 LevelEditorToolbarSettings = 0;

	TSharedRef<const StandIn::FMultiBox> BoxOf(const TSharedRef<SWidget>& Widget)
	{
		// ToSharedRef requires a non-null pointer, so this relies on GetMultiBox finding a
		// multibox in each widget the builders make.
		return StandIn::GetMultiBox(*Widget).ToSharedRef();
	}
} // namespace

TSharedRef<const StandIn::FMultiBox> StandIn::BuildLevelEditorMenuBar(FLevelEditorModule& LevelEditor)
{
	// The extenders are combined once, at this call, so extenders added or removed later appear
	// only in the next build. The names "File", "Edit", "Window" and "Help" are the hooks for
	// adding pull-downs around these.
	FMenuBarBuilder Builder(nullptr, LevelEditor.GetMenuExtensibilityManager()->GetAllExtenders());
	Builder.AddPullDownMenu(LOCTEXT("FileMenu", "File"), LOCTEXT("FileMenuTip", "Open the file menu"), FNewMenuDelegate::CreateStatic(&FillFileMenu), "File");
	Builder.AddPullDownMenu(LOCTEXT("EditMenu", "Edit"), LOCTEXT("EditMenuTip", "Open the edit menu"), FNewMenuDelegate::CreateStatic(&FillEditMenu), "Edit");
	Builder.AddPullDownMenu(LOCTEXT("WindowMenu", "Window"), LOCTEXT("WindowMenuTip", "Open new windows or tabs"), FNewMenuDelegate::CreateStatic(&FillWindowMenu), "Window");
	Builder.AddPullDownMenu(LOCTEXT("HelpMenu", "Help"), LOCTEXT("HelpMenuTip", "Open the help menu"), FNewMenuDelegate::CreateStatic(&FillHelpMenu), "Help");
	// The pull-down bodies are not filled here; each is filled when it opens.
	return BoxOf(Builder.MakeWidget());
}

TArray<StandIn::FLevelEditorToolBarMenu> StandIn::BuildLevelEditorToolBars(FLevelEditorModule& LevelEditor)
{
	struct FToolBarMenuDesc
	{
		const TCHAR* Name;
		void (*Fill)(FToolBarBuilder&);
	};
	// The table order is the toolbar order. The Settings row is recognised below by its fill
	// function, not by its name.
	const FToolBarMenuDesc Menus[] = {
	    {TEXT("ModesToolBar"), &FillModesToolBar}, {TEXT("AssetsToolBar"), &FillAssetsToolBar},     {TEXT("PlayToolBar"), &FillPlayToolBar},
	    {TEXT("User"), &FillUserToolBar},          {TEXT("SettingsToolbar"), &FillSettingsToolBar},
	};
	// One menu context for all five, as the editor generates them.
	const TSharedPtr<FExtender> Extender = LevelEditor.GetToolBarExtensibilityManager()->GetAllExtenders();
	TArray<FLevelEditorToolBarMenu> ToolBars;
	for (const FToolBarMenuDesc& Menu : Menus)
	{
		// For the first row this gives "LevelEditor.LevelEditorToolBar.ModesToolBar".
		const FName MenuName(*(FString(ToolBarPrefix) + Menu.Name));
		// All five builders share one extender but each gets its own customization name, so an
		// extension keyed to a section or hook name applies in whichever toolbar has it.
		FToolBarBuilder Builder(nullptr, FMultiBoxCustomization(MenuName), Extender);
		Menu.Fill(Builder);
		// Only the Settings row depends on the setting; every other row gets true. With the
		// setting at 0, the fifth entry is still built and returned, with bVisible false.
		const bool bVisible = Menu.Fill != &FillSettingsToolBar || LevelEditorToolbarSettings == 1;
		ToolBars.Add(FLevelEditorToolBarMenu{MenuName, bVisible, BoxOf(Builder.MakeWidget())});
	}
	// One entry per table row, in table order: five in all.
	return ToolBars;
}

void StandIn::SetLevelEditorToolbarSettings(int32 Value)
{
	// Takes effect at the next BuildLevelEditorToolBars call; toolbars already built keep the
	// bVisible they got.
	LevelEditorToolbarSettings = Value;
}

#undef LOCTEXT_NAMESPACE
