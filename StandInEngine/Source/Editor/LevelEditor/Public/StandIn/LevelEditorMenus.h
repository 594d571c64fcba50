#pragma once

// Stand-in only: building the Level Editor's menu bar and toolbar on demand, as the editor does
// whenever it makes its window, with the extenders its managers hold at that moment.
#include "LevelEditor.h"
#include "StandIn/MultiBoxInspection.h"

namespace StandIn
{
	// File, Edit, Window and Help. The Window menu has the sections "LevelEditorTabs" and
	// "WindowLayout"; the menus are filled when opened (StandIn::OpenBlock).
	LEVELEDITOR_API TSharedRef<const FMultiBox> BuildLevelEditorMenuBar(FLevelEditorModule& LevelEditor);
	// The sections "File" and "Settings", each with one combo button.
	LEVELEDITOR_API TSharedRef<const FMultiBox> BuildLevelEditorToolBar(FLevelEditorModule& LevelEditor);
} // namespace StandIn
