#include "LevelEditor.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Modules/ModuleManager.h"
#include "StandIn/LevelEditorMenus.h"

#define LOCTEXT_NAMESPACE "LevelEditor"

IMPLEMENT_MODULE(FLevelEditorModule, LevelEditor)

void FLevelEditorModule::StartupModule()
{
	MenuExtensibilityManager = MakeShareable(new FExtensibilityManager);
	ToolBarExtensibilityManager = MakeShareable(new FExtensibilityManager);
}

void FLevelEditorModule::ShutdownModule()
{
	ToolBarExtensibilityManager.Reset();
	MenuExtensibilityManager.Reset();
}

namespace
{
	// The Level Editor's own entries do nothing in the stand-in; they are there so extensions have
	// neighbours and hooks as in the editor.
	void AddPlainEntry(FMenuBuilder& Builder, const FText& Label, const FText& ToolTip)
	{
		Builder.AddMenuEntry(Label, ToolTip, FSlateIcon(), FUIAction());
	}

	void FillFileMenu(FMenuBuilder& Builder)
	{
		Builder.BeginSection("FileLevel", LOCTEXT("LevelHeading", "Level"));
		AddPlainEntry(Builder, LOCTEXT("NewLevel", "New Level"), LOCTEXT("NewLevelTip", "Create a new level"));
		AddPlainEntry(Builder, LOCTEXT("SaveLevel", "Save Current Level"), LOCTEXT("SaveLevelTip", "Save the current level"));
		Builder.EndSection();
	}

	void FillEditMenu(FMenuBuilder& Builder)
	{
		Builder.BeginSection("EditHistory", LOCTEXT("HistoryHeading", "History"));
		AddPlainEntry(Builder, LOCTEXT("Undo", "Undo"), LOCTEXT("UndoTip", "Undo the last action"));
		AddPlainEntry(Builder, LOCTEXT("Redo", "Redo"), LOCTEXT("RedoTip", "Redo the last undone action"));
		Builder.EndSection();
	}

	void FillWindowMenu(FMenuBuilder& Builder)
	{
		Builder.BeginSection("LevelEditorTabs", LOCTEXT("TabsHeading", "Level Editor"));
		AddPlainEntry(Builder, LOCTEXT("Outliner", "Outliner"), LOCTEXT("OutlinerTip", "Open the Outliner tab"));
		AddPlainEntry(Builder, LOCTEXT("Details", "Details"), LOCTEXT("DetailsTip", "Open the Details tab"));
		Builder.EndSection();
		Builder.BeginSection("WindowLayout", LOCTEXT("LayoutHeading", "Layout"));
		AddPlainEntry(Builder, LOCTEXT("SaveLayout", "Save Layout As..."), LOCTEXT("SaveLayoutTip", "Save the current layout"));
		AddPlainEntry(Builder, LOCTEXT("ResetLayout", "Reset Layout"), LOCTEXT("ResetLayoutTip", "Restore the default layout"));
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
		FMenuBuilder Builder(true, nullptr);
		Builder.BeginSection("ProjectSettingsSection", LOCTEXT("ProjectHeading", "Project"));
		AddPlainEntry(Builder, LOCTEXT("ProjectSettings", "Project Settings..."), LOCTEXT("ProjectSettingsTip", "Change the settings of the project"));
		AddPlainEntry(Builder, LOCTEXT("Plugins", "Plugins"), LOCTEXT("PluginsTip", "Enable or disable plugins"));
		Builder.EndSection();
		return Builder.MakeWidget();
	}

	TSharedRef<SWidget> MakeSaveMenu()
	{
		FMenuBuilder Builder(true, nullptr);
		AddPlainEntry(Builder, LOCTEXT("SaveAll", "Save All"), LOCTEXT("SaveAllTip", "Save every changed asset"));
		return Builder.MakeWidget();
	}

	TSharedRef<const StandIn::FMultiBox> BoxOf(const TSharedRef<SWidget>& Widget)
	{
		return StandIn::GetMultiBox(*Widget).ToSharedRef();
	}
} // namespace

TSharedRef<const StandIn::FMultiBox> StandIn::BuildLevelEditorMenuBar(FLevelEditorModule& LevelEditor)
{
	FMenuBarBuilder Builder(nullptr, LevelEditor.GetMenuExtensibilityManager()->GetAllExtenders());
	Builder.AddPullDownMenu(LOCTEXT("FileMenu", "File"), LOCTEXT("FileMenuTip", "Open the file menu"), FNewMenuDelegate::CreateStatic(&FillFileMenu), "File");
	Builder.AddPullDownMenu(LOCTEXT("EditMenu", "Edit"), LOCTEXT("EditMenuTip", "Open the edit menu"), FNewMenuDelegate::CreateStatic(&FillEditMenu), "Edit");
	Builder.AddPullDownMenu(LOCTEXT("WindowMenu", "Window"), LOCTEXT("WindowMenuTip", "Open new windows or tabs"), FNewMenuDelegate::CreateStatic(&FillWindowMenu), "Window");
	Builder.AddPullDownMenu(LOCTEXT("HelpMenu", "Help"), LOCTEXT("HelpMenuTip", "Open the help menu"), FNewMenuDelegate::CreateStatic(&FillHelpMenu), "Help");
	return BoxOf(Builder.MakeWidget());
}

TSharedRef<const StandIn::FMultiBox> StandIn::BuildLevelEditorToolBar(FLevelEditorModule& LevelEditor)
{
	FToolBarBuilder Builder(nullptr, FMultiBoxCustomization::None, LevelEditor.GetToolBarExtensibilityManager()->GetAllExtenders());
	Builder.BeginSection("File");
	Builder.AddComboButton(FUIAction(), FOnGetContent::CreateStatic(&MakeSaveMenu), LOCTEXT("SaveButton", "Save"), LOCTEXT("SaveButtonTip", "Save the level and assets"));
	Builder.EndSection();
	Builder.BeginSection("Settings");
	Builder.AddComboButton(FUIAction(), FOnGetContent::CreateStatic(&MakeSettingsMenu), LOCTEXT("SettingsButton", "Settings"),
	                       LOCTEXT("SettingsButtonTip", "Project and editor settings"));
	Builder.EndSection();
	return BoxOf(Builder.MakeWidget());
}

#undef LOCTEXT_NAMESPACE
