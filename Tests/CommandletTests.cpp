#include "Commandlets/Commandlet.h"
#include "Containers/StringConv.h"
#include "Editor.h"
#include "StandIn/EditorLifecycle.h"
#include "Support/CommandletLookup.h"
#include "Support/ContentFixture.h"
#include "Support/GoldenProject.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>
#include <fstream>

// The pipeline commandlet run in-process on the editor's subsystem, as the launch code runs it.
namespace
{
	class Commandlet : public FContentTest
	{
	protected:
		void SetUp() override
		{
			FContentTest::SetUp();
			StandIn::StartEditor();
			UClass* Class = FindCommandletClass(TEXT("KestraneQORINCommandlet"));
			ASSERT_NE(Class, nullptr);
			Object = NewObject<UCommandlet>(nullptr, Class);
		}

		void TearDown() override
		{
			delete Object;
			StandIn::StopEditor();
			FContentTest::TearDown();
		}

		// Main with the command line the launch code passes: the project argument removed, -run kept.
		int32 Run(const std::string& Options) { return Object->Main(FString(StringConv::Utf8ToUtf16("-run=KestraneQORIN " + Options))); }

		static UKestraneQORINSubsystem* EditorSubsystem() { return GEditor->GetEditorSubsystem<UKestraneQORINSubsystem>(); }
		std::vector<std::string> Errors() const { return Log->LinesAt(ELogVerbosity::Error); }
		std::vector<std::string> LogLinesStartingWith(const std::string& Prefix) const
		{
			std::vector<std::string> Lines;
			for (const std::string& Line : Log->LogLines())
			{
				if (Line.rfind(Prefix, 0) == 0)
				{
					Lines.push_back(Line);
				}
			}
			return Lines;
		}
		std::filesystem::path ReportPath() const { return ReportFolder() / "QORIN_Report_20260314_150926.txt"; }
		size_t NumFilesIn(const std::filesystem::path& Folder) const
		{
			std::error_code Ignored;
			return std::filesystem::is_directory(Folder, Ignored) ? (size_t)std::distance(std::filesystem::recursive_directory_iterator(Folder), {}) : 0u;
		}

		UCommandlet* Object = nullptr;
	};
} // namespace

TEST_F(Commandlet, ItsReportIsTheMenusFullReportByteForByteOnTheGoldenProject)
{
	struct FCase
	{
		const char* Options;
		float MinSizeMB;
		int32 MaxEntries;
	};
	const FCase Cases[] = {{"-unattended -nullrhi", 1.0f, 100}, {"-MinSizeMB=2.5 -maxentries=3 -Json -Csv", 2.5f, 3}};
	AddGoldenProject();
	for (const FCase& Case : Cases)
	{
		// Given the menu's full report with the same settings
		UKestraneQORINSubsystem* Editor = EditorSubsystem();
		Editor->TextureAuditMinSizeMB = Case.MinSizeMB;
		Editor->TextureAuditMaxEntries = Case.MaxEntries;
		Editor->RunFullOptimizationReport();
		const std::string MenuReport = ReadFile(ReportPath());
		const std::vector<std::string> MenuLines = Log->LogLines();
		Editor->TextureAuditMinSizeMB = 1.0f;
		Editor->TextureAuditMaxEntries = 100;
		std::filesystem::remove_all(ReportFolder());
		Log->Messages.clear();

		// When the commandlet runs
		EXPECT_EQ(Run(Case.Options), 0) << Case.Options;

		// Then it saved and logged the same report, and left the editor's settings as they were
		EXPECT_EQ(ReadFile(ReportPath()), MenuReport) << Case.Options;
		std::vector<std::string> Lines = Log->LogLines();
		ASSERT_GE(Lines.size(), MenuLines.size());
		Lines.resize(MenuLines.size());
		EXPECT_EQ(Lines, MenuLines) << Case.Options;
		EXPECT_EQ(Editor->TextureAuditMinSizeMB, 1.0f);
		EXPECT_EQ(Editor->TextureAuditMaxEntries, 100);
		EXPECT_TRUE(Editor->bWriteReportToFile);
		std::filesystem::remove_all(ReportFolder());
		Log->Messages.clear();
	}
	EditorSubsystem()->RunFullOptimizationReport();
	EXPECT_EQ(ReadFile(ReportPath()), GoldenReport("FullReport.txt"));
}

TEST_F(Commandlet, BudgetsHoldAtTheirValueFailJustAboveItAndEachExceededOneLogsALine)
{
	// The golden project: 54438571 texture bytes, the largest 22369621, 9 at 1 MB, 3 non-streaming,
	// 6 expensive materials. MB budgets are exact binary fractions here, so at and over are exact.
	struct FCase
	{
		const char* Options;
		int32 ExitCode;
		std::vector<std::string> Exceeded;
		const char* Summary;
	};
	const FCase Cases[] = {
	    {"", 0, {}, "Budgets: 0 checked, 0 exceeded"},
	    {"-BudgetTextureMB=51.91666698455810546875 -BudgetLargestTextureMB=21.33333301544189453125 -BudgetLargeTextures=9 -BudgetNonStreaming=3 "
	     "-BudgetExpensiveMaterials=6",
	     0,
	     {},
	     "Budgets: 5 checked, 0 exceeded"},
	    {"-BudgetTextureMB=51.9166660308837890625", 1, {"Budget exceeded: TextureMB 51.92 MB > 51.92 MB"}, "Budgets: 1 checked, 1 exceeded"},
	    {"-BudgetLargestTextureMB=21.333332061767578125", 1, {"Budget exceeded: LargestTextureMB 21.33 MB > 21.33 MB"}, "Budgets: 1 checked, 1 exceeded"},
	    {"-BudgetLargeTextures=8", 1, {"Budget exceeded: LargeTextures 9 > 8"}, "Budgets: 1 checked, 1 exceeded"},
	    {"-budgetnonstreaming=2", 1, {"Budget exceeded: NonStreaming 3 > 2"}, "Budgets: 1 checked, 1 exceeded"},
	    {"-BudgetExpensiveMaterials=5", 1, {"Budget exceeded: ExpensiveMaterials 6 > 5"}, "Budgets: 1 checked, 1 exceeded"},
	    {"-BudgetNonStreaming=0 -BudgetTextureMB=50 -BudgetLargeTextures=100 -BudgetExpensiveMaterials=0",
	     1,
	     {"Budget exceeded: TextureMB 51.92 MB > 50.00 MB", "Budget exceeded: NonStreaming 3 > 0", "Budget exceeded: ExpensiveMaterials 6 > 0"},
	     "Budgets: 4 checked, 3 exceeded"},
	};
	AddGoldenProject();
	for (const FCase& Case : Cases)
	{
		Log->Messages.clear();

		EXPECT_EQ(Run(Case.Options), Case.ExitCode) << Case.Options;

		EXPECT_EQ(Errors(), Case.Exceeded) << Case.Options;
		EXPECT_EQ(LogLinesStartingWith("Budgets: "), std::vector<std::string>{Case.Summary}) << Case.Options;
		// An exceeded budget still leaves the whole report.
		EXPECT_EQ(ReadFile(ReportPath()), GoldenReport("FullReport.txt")) << Case.Options;
	}
}

TEST_F(Commandlet, ABadOptionEndsTheRunWithOneLineNamingItAndNothingWritten)
{
	struct FCase
	{
		const char* Options;
		const char* Named;
	};
	const FCase Cases[] = {
	    {"-BudgetTextures=3", "-BudgetTextures=3"},
	    {"-Budget=3", "-Budget=3"},
	    {"-MinSizeMB=abc", "-MinSizeMB=abc"},
	    {"-MinSizeMB=1.5MB", "-MinSizeMB=1.5MB"},
	    {"-MinSizeMB", "-MinSizeMB"},
	    {"-MaxEntries=1.5", "-MaxEntries=1.5"},
	    {"-MaxEntries=", "-MaxEntries="},
	    {"-BudgetLargeTextures=2.5", "-BudgetLargeTextures=2.5"},
	    {"-BudgetNonStreaming=99999999999", "-BudgetNonStreaming=99999999999"},
	    {"-BudgetTextureMB=-1", "-BudgetTextureMB=-1"},
	    {"-BudgetExpensiveMaterials=-2", "-BudgetExpensiveMaterials=-2"},
	    {"-BudgetLargestTextureMB", "-BudgetLargestTextureMB"},
	    {"-Json=", "-Json="},
	    {"-Csv=", "-Csv="},
	    {"-NoFile=1", "-NoFile=1"},
	    // The first bad one in command-line order is the one named.
	    {"-Json -MaxEntries=x -MinSizeMB=y", "-MaxEntries=x"},
	};
	AddGoldenProject();
	for (const FCase& Case : Cases)
	{
		Log->Messages.clear();

		EXPECT_EQ(Run(Case.Options), 2) << Case.Options;

		const std::vector<std::string> Lines = Errors();
		ASSERT_EQ(Lines.size(), 1u) << Case.Options;
		EXPECT_NE(Lines[0].find(std::string(Case.Named) + ":"), std::string::npos) << Lines[0];
		EXPECT_TRUE(Log->LogLines().empty()) << Case.Options;
		EXPECT_TRUE(EditorSubsystem()->ReportBuffer.IsEmpty()) << Case.Options;
		EXPECT_EQ(NumFilesIn(ProjectDir), 0u) << Case.Options;
	}
}

TEST_F(Commandlet, SettingsAreClampedAsTheDetailsPanelClampsThemAndOnlyForTheRun)
{
	AddGoldenProject();
	EditorSubsystem()->TextureAuditMaxEntries = 7;

	EXPECT_EQ(Run("-MinSizeMB=0 -MaxEntries=99999 -NoFile -Json=Out/Report.json"), 0);

	const std::string Json = ReadFile(ProjectDir / "Out" / "Report.json");
	EXPECT_NE(Json.find("\"textureAuditMinSizeMB\": 0.01,"), std::string::npos) << Json;
	EXPECT_NE(Json.find("\"textureAuditMaxEntries\": 5000"), std::string::npos) << Json;
	EXPECT_NE(Json.find("\"budgets\": []"), std::string::npos) << "the engine writes an empty array as []";
	EXPECT_EQ(ReadFile(ReportPath()), "<missing>") << "-NoFile saves no report";
	EXPECT_EQ(EditorSubsystem()->TextureAuditMaxEntries, 7);
	EXPECT_EQ(EditorSubsystem()->TextureAuditMinSizeMB, 1.0f);
	EXPECT_TRUE(EditorSubsystem()->bWriteReportToFile);
}

TEST_F(Commandlet, LeavesTheEditorsSubsystemAsItFoundItAndRunsOnTheClassDefaultsNotItsSettings)
{
	AddGoldenProject();
	UKestraneQORINSubsystem* Editor = EditorSubsystem();
	Editor->TextureAuditMinSizeMB = 50.0f;
	Editor->TextureAuditMaxEntries = 1;
	Editor->bWriteReportToFile = false;
	Editor->ReportBuffer = TEXT("A line of an earlier texture audit\n");
	Editor->ReportFileName = TEXT("QORIN_Report_20260101_000000.txt");

	struct FCase
	{
		const char* Options;
		std::string ReportFile;
	};
	// Without options the report is the defaults' (the golden one), whatever the editor's settings.
	const FCase Cases[] = {{"", GoldenReport("FullReport.txt")}, {"-MinSizeMB=2.5 -MaxEntries=3 -NoFile -Json", "<missing>"}};
	for (const FCase& Case : Cases)
	{
		std::filesystem::remove_all(ReportFolder());

		EXPECT_EQ(Run(Case.Options), 0) << Case.Options;

		EXPECT_EQ(ReadFile(ReportPath()), Case.ReportFile) << Case.Options;
		EXPECT_EQ(Editor->TextureAuditMinSizeMB, 50.0f) << Case.Options;
		EXPECT_EQ(Editor->TextureAuditMaxEntries, 1) << Case.Options;
		EXPECT_FALSE(Editor->bWriteReportToFile) << Case.Options;
		EXPECT_EQ(StringConv::Utf16ToUtf8(Editor->ReportBuffer.GetStdView()), "A line of an earlier texture audit\n") << Case.Options;
		EXPECT_EQ(StringConv::Utf16ToUtf8(Editor->ReportFileName.GetStdView()), "QORIN_Report_20260101_000000.txt") << Case.Options;
	}
}

TEST_F(Commandlet, AFileThatCannotBeSavedFailsTheRunWithItsPathNamed)
{
	// A plain file where a folder must go makes every save below it fail.
	struct FCase
	{
		const char* Options;
		std::filesystem::path Blocked;
		std::string NamedPath;
	};
	const FCase Cases[] = {
	    {"", "Saved/KestraneQORIN", "Saved/KestraneQORIN/QORIN_Report_20260314_150926.txt"},
	    {"-NoFile -Json=Blocked/Report.json", "Blocked", "Blocked/Report.json"},
	    {"-NoFile -Csv=Blocked/Rows.csv", "Blocked", "Blocked/Rows.csv"},
	};
	AddGoldenProject();
	for (const FCase& Case : Cases)
	{
		Log->Messages.clear();
		std::filesystem::remove_all(ProjectDir / "Saved");
		std::filesystem::remove_all(ProjectDir / "Blocked");
		std::filesystem::create_directories((ProjectDir / Case.Blocked).parent_path());
		std::ofstream(ProjectDir / Case.Blocked) << "not a folder";

		EXPECT_EQ(Run(Case.Options), 1) << Case.Options;

		const std::vector<std::string> Lines = Errors();
		ASSERT_EQ(Lines.size(), 1u) << Case.Options;
		EXPECT_NE(Lines[0].find(Case.NamedPath), std::string::npos) << Lines[0];
		EXPECT_EQ(LogLinesStartingWith("Budgets: "), std::vector<std::string>{"Budgets: 0 checked, 0 exceeded"});
	}
}
