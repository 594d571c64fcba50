// The plugin's automation tests run in this process through the stand-in framework, where the
// subsystem's state can be compared before and after the run.
#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "Editor.h"
#include "KestraneQORINSubsystem.h"
#include "StandIn/AutomationTestRunner.h"
#include "StandIn/EditorLifecycle.h"
#include "StandIn/ProjectContent.h"
#include "StandIn/ProjectContext.h"
#include "Support/ContentFixture.h"
#include "TestSupport/FileContent.h"
#include "TestSupport/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace
{
	// Converts engine strings for Googletest's messages and comparisons, which take std::string.
	std::string Utf8(const FString& Text)
	{
		return StringConv::Utf16ToUtf8(Text.GetStdView());
	}

	// A project folder of this process's own with a little content, and a running editor.
	class PluginAutomationTests : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// An empty path means the scratch folder could not be made; stopping here keeps the
			// test from writing into the current folder.
			ASSERT_FALSE(ProjectDir.empty());
			// The engine takes the project folder with a trailing slash.
			StandIn::SetProjectDir(FString(StringConv::Utf8ToUtf16(ProjectDir.string() + "/")));
			// Content is added before the editor starts.
			Content::Add({Content::Texture(TEXT("/Game/T/T_Big.T_Big"), 8 * 1024 * 1024), Content::Texture(TEXT("/Game/T/T_Small.T_Small"), 1024),
			              Content::Material(TEXT("/Game/M/M_Glass.M_Glass"), BLEND_Translucent)});
			StandIn::StartEditor();
			Subsystem = GEditor->GetEditorSubsystem<UKestraneQORINSubsystem>();
			ASSERT_NE(Subsystem, nullptr);
		}

		void TearDown() override
		{
			// The editor is stopped before the content is cleared.
			StandIn::StopEditor();
			StandIn::FProjectContent::Reset();
		}

		// Runs every automation test of the plugin; each must pass.
		void RunPluginAutomationTests()
		{
			const TArray<FAutomationTestBase*> Tests = StandIn::FAutomationTestAccess::FindTests(TEXT("KestraneQORIN."));
			// A fixed count, so adding or removing one of the plugin's automation tests makes this
			// fail until the count is updated.
			EXPECT_EQ(Tests.Num(), 6);
			for (FAutomationTestBase* Test : Tests)
			{
				const StandIn::FAutomationTestResult Result = StandIn::FAutomationTestAccess::RunTest(*Test);
				std::string Errors;
				for (const FString& Error : Result.Errors)
				{
					Errors += Utf8(Error) + "\n";
				}
				// A failing test's full name and each of its errors, one per line, go into the
				// failure message.
				EXPECT_TRUE(Result.bSucceeded) << Utf8(Result.FullName) << "\n" << Errors;
			}
		}

		// Declared before ProjectDir, which binds to its Path: members are built in declaration
		// order, so the reference never sees an unbuilt folder.
		const FScratchFolder Scratch{"KestraneQORINAutomationRun"};
		const std::filesystem::path& ProjectDir = Scratch.Path;
		UKestraneQORINSubsystem* Subsystem = nullptr;
	};
} // namespace

TEST_F(PluginAutomationTests, ARunLeavesSettingsReportStateAndTheReportFolderAsTheyWere)
{
	struct FCase
	{
		const char* Name;
		bool bUserReportBefore;
	};
	// Two starting states: no report folder at all, or one that already holds a report of the
	// user's that the run must not touch.
	const FCase Cases[] = {{"no report folder before", false}, {"a report of the user's before", true}};
	for (const FCase& Case : Cases)
	{
		// Each case starts with no Saved folder, so the first case's files do not leak into the
		// second.
		std::filesystem::remove_all(ProjectDir / "Saved");
		if (Case.bUserReportBefore)
		{
			std::filesystem::create_directories(ProjectDir / "Saved" / "KestraneQORIN");
			std::ofstream(ProjectDir / "Saved" / "KestraneQORIN" / "QORIN_Report_20000101_000000.txt", std::ios::binary) << "An earlier report\n";
		}
		// Snapshots of the whole project tree and of the report folder's existence, taken after
		// the case's setup and compared after the run.
		const std::map<std::string, std::string> FilesBefore = FilesUnder(ProjectDir);
		const bool bFolderBefore = std::filesystem::exists(ProjectDir / "Saved" / "KestraneQORIN");
		// Values other than the defaults, so a run that resets the settings instead of restoring
		// them is caught.
		Subsystem->TextureAuditMinSizeMB = 4.0f;
		Subsystem->TextureAuditMaxEntries = 7;
		Subsystem->bWriteReportToFile = false;
		Subsystem->ReportBuffer = TEXT("The user's report so far\n");
		Subsystem->ReportFileName = TEXT("QORIN_Report_20000101_000000.txt");

		RunPluginAutomationTests();

		EXPECT_EQ(Subsystem->TextureAuditMinSizeMB, 4.0f) << Case.Name;
		EXPECT_EQ(Subsystem->TextureAuditMaxEntries, 7) << Case.Name;
		EXPECT_FALSE(Subsystem->bWriteReportToFile) << Case.Name;
		EXPECT_EQ(Utf8(Subsystem->ReportBuffer), "The user's report so far\n") << Case.Name;
		EXPECT_EQ(Utf8(Subsystem->ReportFileName), "QORIN_Report_20000101_000000.txt") << Case.Name;
		// The tree must match byte for byte: no new report, no removed folder and no change to the
		// user's earlier report.
		EXPECT_EQ(FilesUnder(ProjectDir), FilesBefore) << Case.Name;
		EXPECT_EQ(std::filesystem::exists(ProjectDir / "Saved" / "KestraneQORIN"), bFolderBefore) << Case.Name;
	}
}
