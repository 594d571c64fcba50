/*
 * Runs the commandlet in-process on the golden project and compares it with the editor subsystem's
 * menu report. For the same settings it must produce the same report bytes and log lines. Its
 * settings are clamped and apply only to the run, and the editor subsystem's fields are left as
 * they were. Saves blocked by a plain file must fail the run with exit 1 and one line naming the
 * path. -FromRegistry must mark its report as estimated without loading textures.
 */
#include "Containers/StringConv.h"
#include "StandIn/PackageStore.h"
#include "Support/CommandletFixture.h"
#include "Support/GoldenProject.h"

#include <algorithm>
#include <fstream>

// The pipeline commandlet's report, settings and saving, run in-process.
using Commandlet = FCommandletTest;

TEST_F(Commandlet, ItsReportIsTheMenusFullReportByteForByteOnTheGoldenProject)
{
	struct FCase
	{
		const char* Options;
		float MinSizeMB;
		int32 MaxEntries;
	};
	// The second case gives a name in mixed case and adds both exports, so the report must match
	// even when more files are written beside it.
	const FCase Cases[] = {{"-unattended -AllowCommandletRendering", 1.0f, 100}, {"-MinSizeMB=2.5 -maxentries=3 -Json -Csv", 2.5f, 3}};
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
		// The editor goes back to its defaults and the menu's output is cleared. The commandlet's
		// report is then a file it wrote itself, and its settings reach the report only through
		// its options.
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
		// The commandlet may log more after the report, so only as many leading lines as the menu
		// logged are compared.
		Lines.resize(MenuLines.size());
		EXPECT_EQ(Lines, MenuLines) << Case.Options;
		EXPECT_EQ(Editor->TextureAuditMinSizeMB, 1.0f);
		EXPECT_EQ(Editor->TextureAuditMaxEntries, 100);
		EXPECT_TRUE(Editor->bWriteReportToFile);
		std::filesystem::remove_all(ReportFolder());
		Log->Messages.clear();
	}
	// After the runs the menu's own report is still the golden one, so no run left state behind in
	// the editor subsystem.
	EditorSubsystem()->RunFullOptimizationReport();
	EXPECT_EQ(ReadFile(ReportPath()), GoldenReport("FullReport.txt"));
}

TEST_F(Commandlet, SettingsAreClampedAsTheDetailsPanelClampsThemAndOnlyForTheRun)
{
	AddGoldenProject();
	// The editor's 7 never reaches the run. The JSON shows the 99999 that was given clamped to
	// 5000, and the editor still holds 7 afterwards.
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
		std::string Failed;
		std::string NamedPath;
	};
	const FCase Cases[] = {
	    {"", "Saved/KestraneQORIN", "Failed to save report to: ", "Saved/KestraneQORIN/QORIN_Report_20260314_150926.txt"},
	    {"-NoFile -Json=Blocked/Report.json", "Blocked", "Failed to save export to: ", "Blocked/Report.json"},
	    {"-NoFile -Csv=Blocked/Rows.csv", "Blocked", "Failed to save export to: ", "Blocked/Rows.csv"},
	};
	AddGoldenProject();
	for (const FCase& Case : Cases)
	{
		Log->Messages.clear();
		std::filesystem::remove_all(ProjectDir / "Saved");
		std::filesystem::remove_all(ProjectDir / "Blocked");
		// The parent folder is created first so the plain file can sit exactly where the blocked
		// folder must go.
		std::filesystem::create_directories((ProjectDir / Case.Blocked).parent_path());
		std::ofstream(ProjectDir / Case.Blocked) << "not a folder";

		EXPECT_EQ(Run(Case.Options), 1) << Case.Options;

		// One line per failed save, whoever logs it, naming the full path.
		std::vector<std::string> Lines = Errors();
		for (const std::string& Warning : Log->LinesAt(ELogVerbosity::Warning))
		{
			Lines.push_back(Warning);
		}
		EXPECT_EQ(Lines, std::vector<std::string>{Case.Failed + (ProjectDir / Case.NamedPath).string()}) << Case.Options;
		// After the failed save the run still reaches its budget summary, here with no budgets
		// given.
		EXPECT_EQ(LogLinesStartingWith("Budgets: "), std::vector<std::string>{"Budgets: 0 checked, 0 exceeded"});
	}
}

TEST_F(Commandlet, FromRegistryTheReportSaysItsFiguresAreEstimatedAndTheMenusReportStillLoads)
{
	AddGoldenProject();

	EXPECT_EQ(Run("-FromRegistry -Json"), 0);
	// No load was requested for this texture, so its figures came from registry tags.
	EXPECT_EQ(StandIn::FPackageStore::GetLoadRequestCount(FName(TEXT("/Game/Textures/T_Rock_D"))), 0);

	// Right after the heading, and the records the estimate could not read counted apart.
	const std::vector<std::string> Lines = SplitLines(ReadFile(ReportPath()));
	const auto Heading = std::find(Lines.begin(), Lines.end(), "--- Texture Audit ---");
	ASSERT_NE(Heading, Lines.end());
	ASSERT_NE(Heading + 1, Lines.end());
	EXPECT_EQ(*(Heading + 1), "Figures estimated from asset registry tags; no texture was loaded.");
	// The one texture whose tags could not be read is counted on its own line, outside the
	// figures.
	EXPECT_EQ(LinesStartingWith(Lines, "Textures without usable tags: "), std::vector<std::string>{"Textures without usable tags: 1 (not in the figures above)"});
	EXPECT_EQ(LinesStartingWith(Lines, "Total textures scanned: "), std::vector<std::string>{"Total textures scanned: 12"});
	const std::string Json = ReadFile(BesideReport(".json"));
	EXPECT_NE(Json.find("\"source\": \"registry\""), std::string::npos) << Json;
	// The JSON names registry as the source, and no estimated field set to false appears.
	EXPECT_EQ(Json.find("\"estimated\": false"), std::string::npos) << Json;

	// The editor's own report is the loading one, as it always was.
	std::filesystem::remove_all(ReportFolder());
	// The menu's report still loads textures, so it still matches the golden loading report after
	// a -FromRegistry run.
	EditorSubsystem()->RunFullOptimizationReport();
	EXPECT_EQ(ReadFile(ReportPath()), GoldenReport("FullReport.txt"));
}
