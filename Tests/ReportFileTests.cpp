/*
 * Tests the text file the full optimization report saves under the project's Saved/KestraneQORIN
 * folder. It checks that the missing folder is created and the file holds exactly the report text,
 * with line feeds and no byte-order mark. A report in the same second replaces the file; a later
 * second writes a new one. Single operations, or the setting turned off, write no file. Failures
 * to create, open or fully write the file log one warning with the full path, leave no file, and
 * keep the name and the text in memory.
 */
#include "Containers/StringConv.h"
#include "StandIn/FailingPlatformFile.h"
#include "StandIn/LocalClock.h"
#include "Support/PluginTestFixture.h"
#include "TestSupport/BinariesPath.h"

#include <algorithm>
#include <fstream>

namespace
{
	class ReportFileWriter : public FPluginTest
	{
	protected:
		// Every confirmation line in the log, so a test can check there is exactly one per save.
		std::vector<std::string> SavedMessages() const { return LinesStartingWith(Log->LogLines(), "Report saved to: "); }

		// The file name's time part is fixed to the local clock the fixture starts from. A test
		// that moves the clock builds its second path itself.
		std::string ExpectedPath() const
		{
			// The path as the plugin builds it: the saved folder as the engine gives it, relative to
			// the binaries folder, the folder name, the file name.
			return PathFromBinaries(ProjectDir / "Saved/KestraneQORIN/QORIN_Report_20260314_150926.txt");
		}
	};
} // namespace

TEST_F(ReportFileWriter, FullReportCreatesMissingSavedFolderAndWritesTheReportText)
{
	// Proves the report itself creates the folder.
	ASSERT_FALSE(std::filesystem::exists(ProjectDir / "Saved"));

	Subsystem->RunFullOptimizationReport();

	EXPECT_EQ(StringConv::Utf16ToUtf8(Subsystem->ReportFileName.GetStdView()), "QORIN_Report_20260314_150926.txt");
	const std::string File = ReadFile(ReportFile());
	EXPECT_EQ(File, ReportText());
	// rfind with position 0 only looks for the mark at the very start.
	EXPECT_EQ(File.rfind("\xEF\xBB\xBF", 0), std::string::npos) << "no byte-order mark";
	EXPECT_EQ(File.find('\r'), std::string::npos) << "single line feeds only";
	EXPECT_EQ(File.back(), '\n');
	EXPECT_EQ(SavedMessages(), std::vector<std::string>{"Report saved to: " + ExpectedPath()});
	EXPECT_EQ(Log->LogLines().back(), "Report saved to: " + ExpectedPath()) << "the confirmation follows the footer";
	EXPECT_EQ(ReportText().find("Report saved to"), std::string::npos) << "the confirmation is not part of the report";
}

TEST_F(ReportFileWriter, DisabledSettingWritesNothingAndSaysNothing)
{
	Subsystem->bWriteReportToFile = false;

	Subsystem->RunFullOptimizationReport();

	EXPECT_FALSE(std::filesystem::exists(ProjectDir / "Saved"));
	EXPECT_TRUE(SavedMessages().empty());
	EXPECT_TRUE(Log->LinesAt(ELogVerbosity::Warning).empty());
	// Turning the setting off only skips the file; the report text is still built.
	EXPECT_FALSE(Subsystem->ReportBuffer.IsEmpty());
}

TEST_F(ReportFileWriter, ReportOfTheSameSecondReplacesTheWholeFile)
{
	std::filesystem::create_directories(ReportFolder());
	{
		// Written with far more bytes than the report has, so any leftover tail would show up in
		// the comparison.
		std::ofstream Stale(ReportFolder() / "QORIN_Report_20260314_150926.txt", std::ios::binary);
		Stale << std::string(100000, 'x');
	}

	Subsystem->RunFullOptimizationReport();

	EXPECT_EQ(ReadFile(ReportFile()), ReportText());
	// Exactly one entry means the report replaced the file and did not write a second one beside
	// it.
	EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ReportFolder()), std::filesystem::directory_iterator()), 1);
}

TEST_F(ReportFileWriter, FullReportInALaterSecondWritesASecondFileAndLeavesTheFirstUnchanged)
{
	Subsystem->RunFullOptimizationReport();
	const std::filesystem::path FirstFile = ReportFile();
	const std::string FirstText = ReadFile(FirstFile);
	ASSERT_EQ(FirstText, ReportText());
	// One second later, so the new report gets a different file name.
	StandIn::FreezeLocalTime(FDateTime(2026, 3, 14, 15, 9, 27));

	Subsystem->RunFullOptimizationReport();

	EXPECT_EQ(StringConv::Utf16ToUtf8(Subsystem->ReportFileName.GetStdView()), "QORIN_Report_20260314_150927.txt");
	EXPECT_EQ(ReadFile(ReportFile()), ReportText());
	EXPECT_NE(ReportText(), FirstText) << "each report has its own time line";
	// The earlier file must keep its old text.
	EXPECT_EQ(ReadFile(FirstFile), FirstText);
	EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ReportFolder()), std::filesystem::directory_iterator()), 2);
	EXPECT_EQ(SavedMessages(), (std::vector<std::string>{"Report saved to: " + ExpectedPath(),
	                                                     "Report saved to: " + PathFromBinaries(ProjectDir / "Saved/KestraneQORIN/QORIN_Report_20260314_150927.txt")}));
}

TEST_F(ReportFileWriter, SingleOperationsNeverWriteAFile)
{
	Subsystem->RunBottleneckReport();
	Subsystem->RunTextureAudit();
	Subsystem->RunShaderMaterialAudit();

	EXPECT_FALSE(std::filesystem::exists(ProjectDir / "Saved"));
	EXPECT_TRUE(SavedMessages().empty());
}

TEST_F(ReportFileWriter, EarlierSingleOperationsAreNotInTheFullReportFile)
{
	Subsystem->RunBottleneckReport();
	Subsystem->RunBottleneckReport();

	Subsystem->RunFullOptimizationReport();

	const std::string File = ReadFile(ReportFile());
	// The file must begin with the full report's heading, not with text from the earlier single
	// runs.
	EXPECT_EQ(File.rfind("========== Kestrane QORIN - Full Optimization Report ==========\n", 0), 0u);
	size_t Count = 0;
	// Each search starts one past the last match, so every occurrence is counted once.
	for (size_t At = File.find("--- Bottleneck"); At != std::string::npos; At = File.find("--- Bottleneck", At + 1))
	{
		++Count;
	}
	EXPECT_EQ(Count, 1u);
}

TEST_F(ReportFileWriter, FailedSaveWarnsAndKeepsTextAndName)
{
	struct FCase
	{
		const char* Name;
		bool bFailCreateDirectory;
		bool bFailOpenWrite;
		// The first two cases fail before any write and pass -1 here. Only the third fails through
		// this value.
		int64 FailWritesAfterBytes;
	};
	const FCase Cases[] = {
	    // Saved/ read-only: neither the folder nor a file can be made there.
	    {"folder cannot be created", true, true, -1},
	    {"file cannot be opened", false, true, -1},
	    {"disk fills during the write", false, false, 10},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each case starts with no Saved folder and an empty log, so files and warnings cannot
		// carry over from the case before.
		std::filesystem::remove_all(ProjectDir / "Saved");
		Log->Messages.clear();
		// Scoped, so the failing file layer lasts only for this case.
		FScopedFailingPlatformFile Failing;
		Failing->bFailCreateDirectory = Case.bFailCreateDirectory;
		Failing->bFailOpenWrite = Case.bFailOpenWrite;
		Failing->FailWritesAfterBytes = Case.FailWritesAfterBytes;

		Subsystem->RunFullOptimizationReport();

		EXPECT_TRUE(SavedMessages().empty());
		// Even after a write fails partway, no partial file may remain.
		EXPECT_FALSE(std::filesystem::exists(ReportFile())) << "no truncated report is left behind";
		// The full path, so a user reading the one line knows where from wherever they stand.
		EXPECT_EQ(Log->LinesAt(ELogVerbosity::Warning),
		          std::vector<std::string>{"Failed to save report to: " + (ProjectDir / "Saved/KestraneQORIN/QORIN_Report_20260314_150926.txt").string()});
		// The name and text are still kept in memory after a failed save.
		EXPECT_EQ(StringConv::Utf16ToUtf8(Subsystem->ReportFileName.GetStdView()), "QORIN_Report_20260314_150926.txt");
		EXPECT_EQ(ReportText().rfind("========== Kestrane QORIN - Full Optimization Report ==========\n", 0), 0u);
		EXPECT_TRUE(ReportText().ends_with("========== End Report ==========\n"));
		EXPECT_EQ(ReportText().find("Failed to save"), std::string::npos) << "the warning is log only";
	}
}
