#include "CoreMinimal.h"
#include "Editor.h"
#include "EditorSubsystem.h"
#include "KestraneQORINSubsystem.h"
#include "StandIn/EditorLifecycle.h"

#include <gtest/gtest.h>

namespace
{
	class EditorSubsystems : public ::testing::Test
	{
	protected:
		void SetUp() override { StandIn::StopEditor(); }
		void TearDown() override { StandIn::StopEditor(); }

		// Returns null when no editor runs, so a test can assert on the result instead of
		// dereferencing a null GEditor.
		static UKestraneQORINSubsystem* PluginSubsystem() { return GEditor ? GEditor->GetEditorSubsystem<UKestraneQORINSubsystem>() : nullptr; }
	};
} // namespace

TEST_F(EditorSubsystems, AnEditorRunHasExactlyOnePluginSubsystemOwnedByTheEditor)
{
	// Given an editor started, and started again while it runs
	StandIn::StartEditor();
	// Starting again while the editor runs must not add a second subsystem, which the count below
	// checks.
	StandIn::StartEditor();

	// When
	const TArray<UKestraneQORINSubsystem*> Instances = GEditor->GetEditorSubsystemArrayCopy<UKestraneQORINSubsystem>();

	// Then
	ASSERT_EQ(Instances.Num(), 1);
	EXPECT_EQ(PluginSubsystem(), Instances[0]);
	EXPECT_EQ(Instances[0]->GetClass(), UKestraneQORINSubsystem::StaticClass());
	EXPECT_EQ(Instances[0]->GetOuter(), GEditor);
}

TEST_F(EditorSubsystems, ThePluginSubsystemStartsWithTheDefaultSettingsAndEmptyReportStrings)
{
	StandIn::StartEditor();

	const UKestraneQORINSubsystem* Subsystem = PluginSubsystem();

	ASSERT_NE(Subsystem, nullptr);
	EXPECT_EQ(Subsystem->TextureAuditMinSizeMB, 1.0f);
	EXPECT_EQ(Subsystem->TextureAuditMaxEntries, 100);
	EXPECT_TRUE(Subsystem->bWriteReportToFile);
	EXPECT_TRUE(Subsystem->ReportBuffer.IsEmpty());
	EXPECT_TRUE(Subsystem->ReportFileName.IsEmpty());
}

TEST_F(EditorSubsystems, SettingsAndReportTextAreNotKeptAcrossANewEditorRun)
{
	// Given a run whose subsystem was changed
	StandIn::StartEditor();
	UKestraneQORINSubsystem* First = PluginSubsystem();
	ASSERT_NE(First, nullptr);
	First->TextureAuditMinSizeMB = 5.0f;
	First->TextureAuditMaxEntries = 7;
	First->bWriteReportToFile = false;
	First->ReportBuffer = TEXT("left over\n");
	// Every field is moved off its default so that the checks after the restart fail if any single
	// value carries over.
	First->ReportFileName = TEXT("QORIN_Report_20260314_150926.txt");

	// When the editor stops and starts again
	StandIn::StopEditor();
	StandIn::StartEditor();

	// Then
	const UKestraneQORINSubsystem* Second = PluginSubsystem();
	ASSERT_NE(Second, nullptr);
	EXPECT_EQ(Second->TextureAuditMinSizeMB, 1.0f);
	EXPECT_EQ(Second->TextureAuditMaxEntries, 100);
	EXPECT_TRUE(Second->bWriteReportToFile);
	EXPECT_TRUE(Second->ReportBuffer.IsEmpty());
	EXPECT_TRUE(Second->ReportFileName.IsEmpty());
}
