/*
 * End-to-end checks that asset paths and project folders with non-ASCII text, characters outside
 * the BMP, spaces and printf directives pass through the editor unchanged. They also check that
 * silencing the plugin's log category still leaves a complete report file. Each run uses the same
 * --now value, so the report's file name is known in advance.
 */
#include "EditorProcess.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{
	// The name the --now value 2026.03.14-15.09.26 yields, its digits kept and its separators
	// dropped.
	const std::string ReportName = "QORIN_Report_20260314_150926.txt";

	// Paths with characters that break naive code: non-ASCII, a character outside the BMP (written
	// raw and as an escaped surrogate pair), spaces and printf directives.
	const char* const HostileProject = R"({ "assets": [
		{ "objectPath": "/Game/Café/T_Crème.T_Crème", "class": "Texture2D", "sizeX": 1024, "sizeY": 1024,
		  "resourceSize": { "estimatedTotal": { "dedicatedVideo": 2097152 } } },
		{ "objectPath": "/Game/Emoji/T_😀 100%d.T_😀 100%d", "class": "Texture2D", "sizeX": 512, "sizeY": 512,
		  "resourceSize": { "estimatedTotal": { "dedicatedVideo": 1572864 } } },
		{ "objectPath": "/Game/Escaped/T_\ud83d\ude80%s%%.T_\ud83d\ude80%s%%", "class": "Texture2D", "sizeX": 256, "sizeY": 256,
		  "resourceSize": { "estimatedTotal": { "dedicatedVideo": 1048576 } } }
	] })";

	bool Contains(const std::string& Text, const std::string& Part)
	{
		return Text.find(Part) != std::string::npos;
	}
} // namespace

TEST(HostileInput, AssetPathsWithNonAsciiNonBmpAndPercentSignsReachLogAndFileVerbatim)
{
	const std::filesystem::path Project = MakeProject("Hostile", HostileProject);

	const FEditorRunResult Run = RunStandInEditor({"Hostile.uproject", "--now", "2026.03.14-15.09.26"}, Project);

	ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr;
	const std::string File = ReadFile(Project / "Saved" / "KestraneQORIN" / ReportName);
	// Sizes are dedicatedVideo bytes over 1048576: 2097152 gives 2.00 MB, 1572864 gives 1.50 MB,
	// and 1048576 gives 1.00 MB. The escaped surrogate pair must come out as the raw character the
	// row holds, with %s and %% kept as written.
	for (const std::string& Row : {
	         std::string("  2.00 MB | 1024x1024 | 0 | /Game/Café/T_Crème.T_Crème [REC: enable streaming or reduce size]"),
	         std::string("  1.50 MB | 512x512 | 0 | /Game/Emoji/T_😀 100%d.T_😀 100%d [REC: enable streaming or reduce size]"),
	         std::string("  1.00 MB | 256x256 | 0 | /Game/Escaped/T_🚀%s%%.T_🚀%s%% [REC: enable streaming or reduce size]"),
	     })
	{
		// Each row is matched with its newline, so a row with extra text at its end fails. The log
		// must hold the same row behind the category prefix.
		EXPECT_TRUE(Contains(File, Row + "\n")) << Row;
		EXPECT_TRUE(Contains(Run.StdOut, "LogKestraneQORIN: " + Row + "\n")) << Row;
	}
}

TEST(HostileInput, ProjectFolderWithSpacesAndNonAsciiCharactersWorks)
{
	const std::filesystem::path Base = MakeProject("Base", "");
	const std::filesystem::path Project = Base / "My Projects" / "Épreuve 😀";
	std::filesystem::create_directories(Project);
	std::ofstream(Project / "Épreuve.uproject") << "{}\n";
	std::ofstream(Project / "Assets.json") << HostileProject;

	// The path is relative to Base, the working folder, so the editor must resolve it through
	// folders with spaces and non-ASCII names.
	const FEditorRunResult Run = RunStandInEditor({"My Projects/Épreuve 😀/Épreuve.uproject", "--now", "2026.03.14-15.09.26"}, Base);

	ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr;
	EXPECT_TRUE(Contains(Run.StdOut, "LogKestraneQORIN: Report saved to: " + PathFromBinaries(Project / "Saved" / "KestraneQORIN" / ReportName, KQ_STANDIN_EDITOR) + "\n"))
	    << Run.StdOut;
	EXPECT_TRUE(std::filesystem::is_regular_file(Project / "Saved" / "KestraneQORIN" / ReportName));
}

TEST(HostileInput, SilencedLogCategoryStillYieldsTheWholeReportFile)
{
	const std::filesystem::path Project = MakeProject("Silenced", HostileProject);

	// NoLogging hides every plugin line, yet the report file must still be written whole and the
	// message box still shown.
	const FEditorRunResult Run = RunStandInEditor({"Silenced.uproject", "--log-verbosity", "LogKestraneQORIN=NoLogging", "--now", "2026.03.14-15.09.26"}, Project);

	ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr;
	EXPECT_FALSE(Contains(Run.StdOut, "LogKestraneQORIN"));
	const std::string File = ReadFile(Project / "Saved" / "KestraneQORIN" / ReportName);
	EXPECT_TRUE(File.starts_with("========== Kestrane QORIN - Full Optimization Report ==========\n2026.03.14-15.09.26\n"));
	EXPECT_TRUE(File.ends_with("\n========== End Report ==========\n"));
	EXPECT_TRUE(Contains(File, "Total textures scanned: 3\n"));
	EXPECT_TRUE(Contains(Run.StdOut, "Message box: "));
}
