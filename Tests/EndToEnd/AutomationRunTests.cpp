// The plugin's automation tests, run through the stand-in editor's -ExecCmds as a studio runs them
// in its own editor, on copies of real-looking projects.
#include "EditorProcess.h"
#include "ProjectCopy.h"
#include "Support/GoldenFile.h"
#include "TestSupport/ScratchFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace
{
	// Runs every test whose name contains KestraneQORIN and then quits; the semicolon separates
	// the two console commands.
	const std::string RunAllCommand = "-ExecCmds=Automation RunTests KestraneQORIN; Quit";

	// Every automation test of the plugin: the class it registers under and its full name.
	const std::pair<const char*, const char*> PluginAutomationTests[] = {
	    {"FKestraneQORINAuditCountsTest", "KestraneQORIN.Audit.CountsMatchAssetRegistry"},
	    {"FKestraneQORINSubsystemInEditorTest", "KestraneQORIN.Editor.SubsystemReachableThroughGEditor"},
	    {"FKestraneQORINFullReportStructureTest", "KestraneQORIN.Report.FullReportStructure"},
	    {"FKestraneQORINSavedReportTest", "KestraneQORIN.Report.SavedFileMatchesReportBuffer"},
	    {"FKestraneQORINSingleOperationsTest", "KestraneQORIN.Report.SingleOperationsAppendAndWriteNoFile"},
	    {"FKestraneQORINSettingsDefaultsTest", "KestraneQORIN.Settings.Defaults"},
	};

	// A copy of the repository's SampleProject, or of the golden project.
	std::filesystem::path MakeProjectCopy(const std::filesystem::path& Root, const std::string& Which)
	{
		// SampleProject comes from the source tree, and any other name is looked up with
		// GoldenPath.
		const std::filesystem::path Source = Which == "SampleProject" ? std::filesystem::path(KQ_SOURCE_DIR) / "SampleProject" : GoldenPath(Which);
		CopyProjectAsCloned(Source, Root / Which);
		// Returns the .uproject inside the copy, named after its folder, e.g.
		// Root/GoldenProject/GoldenProject.uproject.
		return Root / Which / (Which + ".uproject");
	}

	std::string ResultLine(const char* Result, const char* Name, const char* Path)
	{
		// A result starting with 'S' logs at Display and any other at Error. Example: ("Success",
		// "FKestraneQORINSettingsDefaultsTest", "KestraneQORIN.Settings.Defaults") gives
		// "LogAutomationController: Display: Test Completed. Result={Success}
		// Name={FKestraneQORINSettingsDefaultsTest} Path={KestraneQORIN.Settings.Defaults}".
		return std::string(Result[0] == 'S' ? "LogAutomationController: Display: " : "LogAutomationController: Error: ") + "Test Completed. Result={" + Result + "} Name={" + Name +
		       "} Path={" + Path + "}";
	}

	// Its parameter is the project folder name passed to MakeProjectCopy, and the instantiation
	// below gives it both projects.
	class PluginAutomationTestsInTheEditor : public ::testing::TestWithParam<std::string>
	{
	};
} // namespace

TEST_P(PluginAutomationTestsInTheEditor, EveryTestPassesAndTheProjectAndSettingsAreLeftAsTheyWere)
{
	FScratchFolder Scratch("KestraneQORINAutomation");
	const std::filesystem::path Project = MakeProjectCopy(Scratch.Path, GetParam());
	const std::filesystem::path ReportFolder = Project.parent_path() / "Saved" / "KestraneQORIN";
	// A report the user saved earlier, which the run must neither touch nor take away.
	std::filesystem::create_directories(ReportFolder);
	// The temporary stream is flushed and closed at the end of this statement, so the file is on
	// disk before FilesUnder takes the snapshot.
	std::ofstream(ReportFolder / "QORIN_Report_20000101_000000.txt", std::ios::binary) << "An earlier report\n";
	// Snapshot of the files under Saved, compared whole after the run, so an added, removed or
	// changed file fails the test.
	const std::map<std::string, std::string> FilesBefore = FilesUnder(Project.parent_path() / "Saved");

	// Settings changed from their defaults before the run; the full report after it shows them.
	const FEditorRunResult Run = RunStandInEditor({Project.string(), "--set", "TextureAuditMinSizeMB=4", "--set", "TextureAuditMaxEntries=2", "--set", "bWriteReportToFile=false",
	                                               RunAllCommand, "--menu", "Window/Kestrane QORIN/Run Full Optimization Report"},
	                                              Scratch.Path);

	EXPECT_EQ(Run.ExitCode, 0) << Run.StdOut << Run.StdErr;
	for (const auto& [Name, Path] : PluginAutomationTests)
	{
		EXPECT_TRUE(HasLine(Run.StdOut, ResultLine("Success", Name, Path))) << Path << "\n" << Run.StdOut;
	}
	// std::size gives the table's six entries, so the line must read "...Queue Empty 6 tests
	// performed."; a test the plugin runs that is missing from the table makes the count differ
	// and fails here.
	EXPECT_TRUE(HasLine(Run.StdOut, "LogAutomationController: Display: Automation Test Queue Empty " + std::to_string(std::size(PluginAutomationTests)) + " tests performed."));
	// Catches a failed test even when its name is missing from the table above.
	EXPECT_EQ(Run.StdOut.find("Result={Fail}"), std::string::npos);

	EXPECT_EQ(FilesUnder(Project.parent_path() / "Saved"), FilesBefore) << "only the files that were there before, unchanged";
	// The last queue-empty line marks the end of the automation tests, so only the menu's full
	// report after it is checked against the changed settings.
	const size_t RunEnd = Run.StdOut.rfind("Automation Test Queue Empty");
	ASSERT_NE(RunEnd, std::string::npos) << Run.StdOut << Run.StdErr;
	const std::string AfterRun = Run.StdOut.substr(RunEnd);
	const std::vector<std::string> LinesAfterRun = SplitLines(AfterRun);
	const auto ThresholdLine =
	    std::find_if(LinesAfterRun.begin(), LinesAfterRun.end(), [](const std::string& Line) { return Line.rfind("LogKestraneQORIN: Textures >= ", 0) == 0; });
	ASSERT_NE(ThresholdLine, LinesAfterRun.end()) << AfterRun;
	// The threshold set with --set TextureAuditMinSizeMB=4 must be shown with two decimals.
	EXPECT_EQ(ThresholdLine->rfind("LogKestraneQORIN: Textures >= 4.00 MB: ", 0), 0u) << *ThresholdLine;
	// Counts the listing's rows by their " MB | " separator; TextureAuditMaxEntries=2 caps them at
	// two, and a project with fewer textures above the threshold shows fewer, so the check is at
	// most two rather than exactly two.
	const size_t Rows = std::count_if(LinesAfterRun.begin(), LinesAfterRun.end(), [](const std::string& Line) { return Line.find(" MB | ") != std::string::npos; });
	EXPECT_LE(Rows, 2u) << AfterRun;
}

TEST_P(PluginAutomationTestsInTheEditor, AProjectWithoutASavedFolderHasNoneAfterTheRun)
{
	FScratchFolder Scratch("KestraneQORINAutomation");
	const std::filesystem::path Project = MakeProjectCopy(Scratch.Path, GetParam());
	// Precondition: a copy made as a clone carries no Saved folder, so any Saved folder found
	// afterwards was made by the run.
	ASSERT_FALSE(std::filesystem::exists(Project.parent_path() / "Saved"));

	const FEditorRunResult Run = RunStandInEditor({Project.string(), RunAllCommand}, Scratch.Path);

	EXPECT_EQ(Run.ExitCode, 0) << Run.StdOut << Run.StdErr;
	EXPECT_FALSE(std::filesystem::exists(Project.parent_path() / "Saved")) << "the folders a test made, left empty, go with it";
}

TEST(TheReadmesTwoCommands, TheTestsPassRightAfterTheSampleRanInTheWorkingTree)
{
	// Given a working tree as a clone holds it: the repository's .gitignore and its sample, under git
	FScratchFolder Scratch("KestraneQORINTwoCommands");
	const std::filesystem::path Tree = Scratch.Path / "Tree";
	// git init also creates Tree; when git cannot run, the test is skipped instead of failed.
	if (RunProcess({"git", "init", "-q", Tree.string()}, Scratch.Path).ExitCode != 0)
	{
		GTEST_SKIP() << "git is not at hand";
	}
	// The .gitignore sits beside SampleProject as it does at the repository root, so the tree has
	// the ignore rules a clone has.
	std::filesystem::copy_file(std::filesystem::path(KQ_SOURCE_DIR) / ".gitignore", Tree / ".gitignore");
	CopyProjectAsCloned(std::filesystem::path(KQ_SOURCE_DIR) / "SampleProject", Tree / "SampleProject");

	// When the sample runs there first, as ./Tools/RunSample.sh runs it
	const FEditorRunResult Sample = RunStandInEditor({(Tree / "SampleProject" / "SampleProject.uproject").string()}, Tree);
	ASSERT_EQ(Sample.ExitCode, 0) << Sample.StdOut << Sample.StdErr;
	// The sample run must have written its report, so the copy below is taken from a tree that
	// really has a Saved folder.
	ASSERT_TRUE(std::filesystem::exists(Tree / "SampleProject" / "Saved" / "KestraneQORIN"));

	// Then the tests' copy of it carries no Saved/, and their run in the editor leaves none
	const std::filesystem::path Copy = Scratch.Path / "Copy";
	CopyProjectAsCloned(Tree / "SampleProject", Copy);
	EXPECT_FALSE(std::filesystem::exists(Copy / "Saved"));
	const FEditorRunResult Tests = RunStandInEditor({(Copy / "SampleProject.uproject").string(), RunAllCommand}, Scratch.Path);
	EXPECT_EQ(Tests.ExitCode, 0) << Tests.StdOut << Tests.StdErr;
	EXPECT_FALSE(std::filesystem::exists(Copy / "Saved"));
}

// Runs each TEST_P above twice, once on a copy of SampleProject and once on the golden project.
INSTANTIATE_TEST_SUITE_P(ProjectCopies, PluginAutomationTestsInTheEditor, ::testing::Values("SampleProject", "GoldenProject"));

TEST(PluginAutomationTestsInTheEditor, FiltersPickTestsBySubstringAndAFilterThatMatchesNothingFailsTheRun)
{
	struct FCase
	{
		std::string ExecCmds;
		int ExitCode;
		std::vector<std::string> Paths;
		std::string ExpectedLine;
	};
	// Each case gives the -ExecCmds text, the exit code, the paths of the tests that must succeed
	// (in output order) and a line that must appear, or an empty line for none; a filter matches
	// by substring, so "Editor.Subsystem" picks
	// KestraneQORIN.Editor.SubsystemReachableThroughGEditor.
	const FCase Cases[] = {
	    {"Automation RunTests KestraneQORIN.Settings+Editor.Subsystem; Quit",
	     0,
	     {"KestraneQORIN.Editor.SubsystemReachableThroughGEditor", "KestraneQORIN.Settings.Defaults"},
	     "LogAutomationController: Display: Automation Test Queue Empty 2 tests performed."},
	    {"automation runtest kestraneqorin.SETTINGS", 0, {"KestraneQORIN.Settings.Defaults"}, "LogAutomationController: Display: Automation Test Queue Empty 1 tests performed."},
	    // The engine splits -ExecCmds at commas into separate console commands.
	    {"Automation RunTests KestraneQORIN.Settings, Quit",
	     0,
	     {"KestraneQORIN.Settings.Defaults"},
	     "LogAutomationController: Display: Automation Test Queue Empty 1 tests performed."},
	    {"Automation RunTests NoSuchTest; Quit", 1, {}, "LogAutomationController: Error: No automation tests matched 'NoSuchTest'"},
	    // Quit ends the commands; nothing after it runs.
	    {"Automation Quit; RunTests KestraneQORIN", 0, {}, ""},
	};
	FScratchFolder Scratch("KestraneQORINAutomation");
	// A project with no assets is enough, since these runs check command parsing and filtering,
	// not the audit.
	std::ofstream(Scratch.Path / "Empty.uproject") << "{ \"FileVersion\": 3 }\n";
	for (const FCase& Case : Cases)
	{
		const FEditorRunResult Run = RunStandInEditor({(Scratch.Path / "Empty.uproject").string(), "-ExecCmds=" + Case.ExecCmds}, Scratch.Path);

		EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Case.ExecCmds << "\n" << Run.StdOut << Run.StdErr;
		std::vector<std::string> Ran;
		for (const std::string& Line : SplitLines(Run.StdOut))
		{
			const size_t At = Line.find("Path={");
			if (Line.find("Test Completed. Result={Success}") != std::string::npos && At != std::string::npos)
			{
				// Takes the text between "Path={" and the line's last character; e.g.
				// "...Path={KestraneQORIN.Settings.Defaults}" yields
				// KestraneQORIN.Settings.Defaults. This relies on the closing brace ending the
				// line, as ResultLine builds it.
				Ran.push_back(Line.substr(At + 6, Line.size() - At - 7));
			}
		}
		// Compared in order: the first case names Settings before Editor.Subsystem, yet the Editor
		// test is expected first, so the order is the run's and not the filter's.
		EXPECT_EQ(Ran, Case.Paths) << Case.ExecCmds;
		// The Quit-first case has no line to look for, and its empty Paths alone show that nothing
		// ran.
		if (!Case.ExpectedLine.empty())
		{
			EXPECT_TRUE(HasLine(Run.StdOut, Case.ExpectedLine)) << Case.ExecCmds << "\n" << Run.StdOut;
		}
	}
}

TEST(PluginAutomationTestsInTheEditor, CommandsItDoesNotUnderstandAreUsageErrorsAndNothingRuns)
{
	// A RunTests with no filter, an unknown Automation verb, a command outside Automation, and an
	// empty command list.
	const char* const Commands[] = {"Automation RunTests", "Automation Frobnicate", "Stat GPU", ""};
	FScratchFolder Scratch("KestraneQORINAutomation");
	std::ofstream(Scratch.Path / "Empty.uproject") << "{ \"FileVersion\": 3 }\n";
	for (const char* Command : Commands)
	{
		const FEditorRunResult Run = RunStandInEditor({(Scratch.Path / "Empty.uproject").string(), std::string("-ExecCmds=") + Command}, Scratch.Path);

		// Exit code 2, an -ExecCmds message on stderr and an empty stdout together show that the
		// run stopped before any test or log output.
		EXPECT_EQ(Run.ExitCode, 2) << Command;
		EXPECT_NE(Run.StdErr.find("-ExecCmds: "), std::string::npos) << Command << "\n" << Run.StdErr;
		EXPECT_EQ(Run.StdOut, "") << Command;
	}
}
