#pragma once

// Stand-in only: building the Level Editor's menu bar and toolbar on demand, as the editor does
// whenever it makes its window, with the extenders its managers hold at that moment.
#include "LevelEditor.h"
#include "StandIn/MultiBoxInspection.h"

namespace StandIn
{
	// File, Edit, Window and Help, built with the menu extensibility manager's extenders. The Window
	// menu has the sections "LevelEditorTabs", "GetContent" and "WindowLayout" (headed "Layout");
	// the menus are filled when opened (StandIn::OpenBlock).
	LEVELEDITOR_API TSharedRef<const FMultiBox> BuildLevelEditorMenuBar(FLevelEditorModule& LevelEditor);

	// One of the tool menus that stand side by side as the Level Editor's toolbar.
	struct FLevelEditorToolBarMenu
	{
		FName MenuName;
		// The Settings toolbar is collapsed unless LevelEditorToolbarSettings is 1; it is built all the same.
		bool bVisible = true;
		TSharedRef<const FMultiBox> Box;
	};

	// The five toolbar menus, in the editor's order: LevelEditor.LevelEditorToolBar.ModesToolBar
	// (sections "File", "EditorModes"), .AssetsToolBar ("Content"), .PlayToolBar ("Play"), .User
	// (no section) and .SettingsToolbar ("ProjectSettings"). All five are built with one combined
	// extender from the toolbar extensibility manager.
	LEVELEDITOR_API TArray<FLevelEditorToolBarMenu> BuildLevelEditorToolBars(FLevelEditorModule& LevelEditor);

	// The console variable LevelEditorToolbarSettings, 0 until set; what the console command
	// "LevelEditorToolbarSettings 1" does.
	LEVELEDITOR_API void SetLevelEditorToolbarSettings(int32 Value);
} // namespace StandIn
