#pragma once

#include "CoreMinimal.h"
#include "KestraneQORINSubsystem.h"
#include "LevelEditor.h"
#include "StandIn/LevelEditorMenus.h"
#include "StandIn/MultiBoxInspection.h"
#include "Support/LogCapture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// The editor as the plugin meets it: a project folder, a frozen clock, the plugin found at its
// folder, a Slate application and a running editor with its subsystems. The plugin's module is not
// loaded; tests load it through the module manager, as the editor does.
class FModuleTest : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	// Loads "KestraneQORIN" with FModuleManager; fails the test when it does not load.
	IModuleInterface* LoadPluginModule();
	static FLevelEditorModule* LevelEditor();
	static UKestraneQORINSubsystem* EditorSubsystem();

	// The Window menu of a menu bar the Level Editor builds now; fails the test when it is missing.
	static TSharedPtr<const StandIn::FMultiBox> BuildWindowMenu();
	// The toolbar menus the Level Editor builds now, in its order; empty (and a failure) without it.
	static TArray<StandIn::FLevelEditorToolBarMenu> BuildToolBars();
	// The first block of that label in the visible menus of a freshly built toolbar, searched in
	// order as a user's eye would; null when none has one. OutBox keeps the block alive.
	static const StandIn::FMultiBlock* FindToolBarBlock(const FString& Label, TSharedPtr<const StandIn::FMultiBox>& OutBox);
	// The plugin's sub-menu of a freshly built Window menu, opened; null when it is not there.
	static TSharedPtr<const StandIn::FMultiBox> OpenReportsSubMenu();
	// The plugin's toolbar combo button of a freshly built toolbar, opened; null when it is not there.
	static TSharedPtr<const StandIn::FMultiBox> OpenToolbarReportsMenu();

	std::string ReportText() const;
	// Forgets what earlier picks logged, showed and wrote into the report text.
	void ForgetEarlierPicks();

	static inline const FString PluginName = TEXT("KestraneQORIN");
	static inline const std::filesystem::path PluginDir = std::filesystem::path(KQ_TESTS_DIR).parent_path() / "KestraneQORIN";

	std::filesystem::path ProjectDir;
	std::unique_ptr<FLogCapture> Log;
};

std::string Utf8(const FString& Text);
std::string Utf8(const FText& Text);
// Namespace, key and source of a localisable text as "Namespace/Key: Source"; "<not localisable>" otherwise.
std::string LocalisedAs(const FText& Text);
