#include "EditorProcess.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace
{
	// T_Big is 2048x2048 with no streamingIndex, T_Small is 64x64 with streamingIndex 3, M_Glass
	// is translucent and M_Rock sets nothing. The default report counts 2 textures and 1
	// potentially complex material here.
	const char* const SmallProject = R"({ "assets": [
		{ "objectPath": "/Game/T/T_Big.T_Big", "class": "Texture2D", "sizeX": 2048, "sizeY": 2048, "pixelFormat": "PF_DXT5",
		  "resourceSize": { "estimatedTotal": { "dedicatedVideo": 5592405 } } },
		{ "objectPath": "/Game/T/T_Small.T_Small", "class": "Texture2D", "sizeX": 64, "sizeY": 64, "streamingIndex": 3,
		  "resourceSize": { "estimatedTotal": { "dedicatedVideo": 21845 } } },
		{ "objectPath": "/Game/M/M_Glass.M_Glass", "class": "Material", "blendMode": "BLEND_Translucent" },
		{ "objectPath": "/Game/M/M_Rock.M_Rock", "class": "Material" }
	] })";

	// In the editor's --now format; the report name below is its digits with the separators taken
	// out.
	const std::string Now = "2026.03.14-15.09.26";
	const std::string ReportName = "QORIN_Report_20260314_150926.txt";

	// Counts the entries directly inside Dir, files or folders, and returns 0 when Dir is missing
	// or not a folder. The error_code keeps is_directory from throwing.
	size_t CountFiles(const std::filesystem::path& Dir)
	{
		std::error_code Ignored;
		if (!std::filesystem::is_directory(Dir, Ignored))
		{
			return 0;
		}
		return (size_t)std::distance(std::filesystem::directory_iterator(Dir), std::filesystem::directory_iterator());
	}
} // namespace

TEST(StandInEditor, DefaultActionWritesOneReportWhoseTextIsTheFullReport)
{
	const std::filesystem::path Project = MakeProject("Default", SmallProject);

	// The project is given relative to its parent folder, which is the working directory.
	const FEditorRunResult Run = RunStandInEditor({"Default/Default.uproject", "--now", Now}, Project.parent_path());

	ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr;
	EXPECT_EQ(Run.StdErr, "");
	const std::filesystem::path Folder = Project / "Saved" / "KestraneQORIN";
	// Exactly one file: the run writes a single report and nothing else into the folder.
	ASSERT_EQ(CountFiles(Folder), 1u);
	const std::string File = ReadFile(Folder / ReportName);
	std::vector<std::string> Printed = PluginLines(Run.StdOut);
	ASSERT_FALSE(Printed.empty());
	// The path is the project folder as the engine gives it: relative to the binaries folder.
	EXPECT_EQ(Printed.back(), "Report saved to: " + PathFromBinaries(Folder / ReportName, KQ_STANDIN_EDITOR));
	// With the save line removed, the plugin lines must equal the file's lines one for one, so the
	// log and the file carry the same report.
	Printed.pop_back();
	EXPECT_EQ(SplitLines(File), Printed);
	EXPECT_EQ(Printed.front(), "========== Kestrane QORIN - Full Optimization Report ==========");
	// The report's second line is the --now value as given.
	EXPECT_EQ(Printed[1], Now);
	EXPECT_NE(std::find(Printed.begin(), Printed.end(), "Total textures scanned: 2"), Printed.end());
	EXPECT_NE(std::find(Printed.begin(), Printed.end(), "Potentially complex / expensive: 1"), Printed.end());
	// The box shows where it opens, and the engine logs how it was closed.
	const std::string Done = "Kestrane QORIN: Full report done. Check Output Log and Saved/KestraneQORIN/.";
	// ends_with makes the message box and the dialog log the very last output, after every plugin
	// line.
	EXPECT_TRUE(Run.StdOut.ends_with("Message box: " + Done + "\nLogDialogs: Message dialog closed, result: Ok, title: Message, text: " + Done + "\n")) << Run.StdOut;
}

TEST(StandInEditor, ToolbarBottleneckEntryPrintsTheTenLinesAndWritesNoFile)
{
	const std::filesystem::path Project = MakeProject("Toolbar", SmallProject);

	// The toolbar path starts at the combo button's label, not at a menu under Window.
	const FEditorRunResult Run = RunStandInEditor({"Toolbar.uproject", "--toolbar", "Kestrane QORIN/Run Bottleneck Report"}, Project);

	ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr;
	const std::vector<std::string> Printed = PluginLines(Run.StdOut);
	// The bottleneck summary is exactly ten plugin lines, and the eighth is empty.
	ASSERT_EQ(Printed.size(), 10u);
	EXPECT_EQ(Printed.front(), "--- Bottleneck & Solvable Problems Summary ---");
	EXPECT_EQ(Printed[7], "");
	// No Saved folder at all: this action writes no file.
	EXPECT_FALSE(std::filesystem::exists(Project / "Saved"));
	EXPECT_EQ(Run.StdOut.find("Message box:"), std::string::npos);
}

TEST(StandInEditor, SettingsAndClockApplyBeforeTheFirstActionWhereverTheyStand)
{
	const std::filesystem::path Project = MakeProject("Settings", SmallProject);

	// The settings and the clock come after the --menu action on the command line, yet they must
	// be in force when it runs.
	const FEditorRunResult Run = RunStandInEditor({"Settings.uproject", "--menu", "Window/Kestrane QORIN/Run Full Optimization Report", "--set", "bWriteReportToFile=false",
	                                               "--set", "TextureAuditMinSizeMB=0", "--now", Now},
	                                              Project);

	ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr;
	// With bWriteReportToFile=false there is no Saved folder and no save line, but the message box
	// still shows.
	EXPECT_FALSE(std::filesystem::exists(Project / "Saved"));
	EXPECT_EQ(Run.StdOut.find("Report saved to"), std::string::npos);
	const std::vector<std::string> Printed = PluginLines(Run.StdOut);
	// 0 is raised to 0.01 and both textures clear it: T_Big's 5592405 bytes are about 5.33 MB, and
	// T_Small's 21845 bytes about 0.02 MB.
	EXPECT_NE(std::find(Printed.begin(), Printed.end(), "Textures >= 0.01 MB: 2"), Printed.end()) << "the details panel clamps 0 to 0.01";
	EXPECT_EQ(Printed[1], Now);
	EXPECT_NE(Run.StdOut.find("Message box: Kestrane QORIN: Full report done."), std::string::npos);
}

TEST(StandInEditor, CallRunsAReflectedFunctionAndActionsRunInOrder)
{
	const std::filesystem::path Project = MakeProject("Call", SmallProject);

	// --call names RunShaderMaterialAudit directly. Actions run in command-line order, so its
	// output comes before the menu's Texture Audit.
	const FEditorRunResult Run = RunStandInEditor({"Call.uproject", "--call", "RunShaderMaterialAudit", "--menu", "Window/Kestrane QORIN/Run Texture Audit"}, Project);

	ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr;
	const std::vector<std::string> Printed = PluginLines(Run.StdOut);
	ASSERT_GE(Printed.size(), 11u);
	EXPECT_EQ(Printed[0], "--- Shader / Material Audit ---");
	EXPECT_EQ(Printed[1], "Materials scanned: 2");
	EXPECT_EQ(Printed[10], "--- Texture Audit ---");
}

TEST(StandInEditor, ListShowsTheSubmenuAndTheComboButtonWithTheirEntriesInOrder)
{
	const std::filesystem::path Project = MakeProject("List", "");

	// --list prints the menus and runs no action; this project has no assets.
	const FEditorRunResult Run = RunStandInEditor({"List.uproject", "--list"}, Project);

	ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr;
	const std::string& Out = Run.StdOut;
	const size_t SubMenu = Out.find("SubMenu \"Kestrane QORIN\" tip \"Performance Analysis: textures, shaders, bottlenecks\" icon KestraneQORINStyle/KestraneQORIN.Icon");
	const size_t Combo = Out.find("ComboButton \"Kestrane QORIN\" tip \"QORIN\" icon KestraneQORINStyle/KestraneQORIN.Icon");
	ASSERT_NE(SubMenu, std::string::npos) << Out;
	ASSERT_NE(Combo, std::string::npos) << Out;
	// Each search starts at SubMenu, so every entry found lies after the submenu heading. The
	// chained comparison then places all three in order before the combo button.
	const size_t Full =
	    Out.find("Entry \"Run Full Optimization Report\" tip \"Run texture, shader, and bottleneck report and save to file\" icon KestraneQORINStyle/KestraneQORIN.Icon", SubMenu);
	const size_t Texture = Out.find("Entry \"Run Texture Audit\" tip \"List large textures and streaming recommendations\" icon KestraneQORINStyle/KestraneQORIN.Icon16", SubMenu);
	const size_t Bottleneck = Out.find("Entry \"Run Bottleneck Report\" tip \"Log common bottlenecks and solvable fixes\" icon KestraneQORINStyle/KestraneQORIN.Icon16", SubMenu);
	EXPECT_TRUE(SubMenu < Full && Full < Texture && Texture < Bottleneck && Bottleneck < Combo);
	// The combo button's entries carry shorter tips, so these searches cannot match the submenu's
	// entries.
	const size_t ComboFull = Out.find("Entry \"Run Full Optimization Report\" tip \"Run full report\"", Combo);
	const size_t ComboTexture = Out.find("Entry \"Run Texture Audit\" tip \"Texture audit\"", Combo);
	const size_t ComboBottleneck = Out.find("Entry \"Run Bottleneck Report\" tip \"Bottleneck report\"", Combo);
	EXPECT_TRUE(Combo < ComboFull && ComboFull < ComboTexture && ComboTexture < ComboBottleneck);
	EXPECT_EQ(Out.find("LogKestraneQORIN"), std::string::npos) << "listing runs nothing";
}

TEST(StandInEditor, ListShowsTheFiveToolbarMenusInOrderWithTheComboButtonInThePlayToolbar)
{
	const std::filesystem::path Project = MakeProject("ListToolbar", "");

	const FEditorRunResult Run = RunStandInEditor({"ListToolbar.uproject", "--list"}, Project);

	ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr;
	const std::string& Out = Run.StdOut;
	// Each menu heading is searched after the toolbar heading, with its newlines, so only a whole
	// heading line matches.
	const size_t ToolBar = Out.find("Level Editor toolbar:\n");
	ASSERT_NE(ToolBar, std::string::npos) << Out;
	std::vector<size_t> Menus;
	for (const char* Menu :
	     {"\nLevelEditor.LevelEditorToolBar.ModesToolBar:\n", "\nLevelEditor.LevelEditorToolBar.AssetsToolBar:\n", "\nLevelEditor.LevelEditorToolBar.PlayToolBar:\n",
	      "\nLevelEditor.LevelEditorToolBar.User:\n", "\nLevelEditor.LevelEditorToolBar.SettingsToolbar (hidden unless LevelEditorToolbarSettings is 1):\n"})
	{
		Menus.push_back(Out.find(Menu, ToolBar));
		ASSERT_NE(Menus.back(), std::string::npos) << Menu << Out;
	}
	// Ascending offsets show the five menus print in this order.
	EXPECT_TRUE(std::is_sorted(Menus.begin(), Menus.end()));
	// Menus[2] is the PlayToolBar heading. The combo button must follow its Play section and come
	// before the User menu.
	const size_t Play = Out.find("\n  Section \"\" hook Play\n", Menus[2]);
	const size_t Combo = Out.find("\n  ComboButton \"Kestrane QORIN\" tip \"QORIN\"", ToolBar);
	EXPECT_TRUE(Menus[2] < Play && Play < Combo && Combo < Menus[3]) << Out;
	// A second search from just past the first match must fail, so the button is listed once.
	EXPECT_EQ(Out.find("\n  ComboButton \"Kestrane QORIN\"", Combo + 1), std::string::npos) << "only once";
}

TEST(StandInEditor, ToolbarPathsAreSearchedInTheVisibleToolbarMenusInOrder)
{
	const std::filesystem::path Project = MakeProject("ToolbarSearch", "");

	// "Play Options/Standalone Game" is an entry of the Level Editor's own toolbar and is expected
	// to print nothing, so the texture audit's heading must start standard output.
	const FEditorRunResult Run =
	    RunStandInEditor({"ToolbarSearch.uproject", "--toolbar", "Play Options/Standalone Game", "--toolbar", "Kestrane QORIN/Run Texture Audit"}, Project);

	ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr;
	EXPECT_EQ(Run.StdOut.find("LogKestraneQORIN: --- Texture Audit ---"), 0u) << "the Level Editor's own entry does nothing; the plugin's runs" << Run.StdOut;
}

TEST(StandInEditor, FailedSaveExitsWithOneAndSaysSo)
{
	const std::filesystem::path Project = MakeProject("SaveFails", SmallProject);
	// A plain file named KestraneQORIN under Saved keeps the report folder from being made, so the
	// save must fail.
	std::filesystem::create_directories(Project / "Saved");
	std::ofstream(Project / "Saved" / "KestraneQORIN") << "a file where the report folder should be";

	const FEditorRunResult Run = RunStandInEditor({"SaveFails.uproject", "--now", Now}, Project);

	// Exit status 1, not 2: the input was valid and the report ran, and only the save failed.
	EXPECT_EQ(Run.ExitCode, 1);
	// The warning gives the absolute report path, unlike the success line, which is relative to
	// the binaries folder.
	EXPECT_NE(
	    Run.StdOut.find("LogKestraneQORIN: Warning: Failed to save report to: " + std::filesystem::absolute(Project / "Saved" / "KestraneQORIN" / ReportName).string() + "\n"),
	    std::string::npos)
	    << Run.StdOut;
	EXPECT_EQ(Run.StdOut.find("Report saved to"), std::string::npos);
	EXPECT_NE(Run.StdOut.find("Message box:"), std::string::npos);
}

TEST(StandInEditor, BadCommandLinesAndProjectsExitWithTwoAndOneLineAndWriteNothing)
{
	// Every case must exit with 2, print one line on standard error that contains Expected, print
	// no plugin line and leave no Saved folder.
	struct FCase
	{
		const char* Name;
		std::vector<std::string> Args;
		std::string AssetsJson;
		std::string Expected;
	};
	const std::string Good = SmallProject;
	// The bad-action case shows that every action is checked before the first one runs, because
	// RunBottleneckReport must print nothing. In the malformed JSON case the column is 1-based:
	// the stray '}' is at column 15 and byte offset 14.
	const std::vector<FCase> Cases = {
	    {"no project", {}, Good, "no project file given"},
	    {"missing project", {"Nope.uproject"}, Good, "project file \"Nope.uproject\" not found"},
	    {"unknown option", {"P.uproject", "--frobnicate"}, Good, "unknown option \"--frobnicate\""},
	    {"an engine switch the editor does not take", {"P.uproject", "-nosound"}, Good, "unknown option \"-nosound\""},
	    {"two projects", {"P.uproject", "Q.uproject"}, Good, "unexpected argument \"Q.uproject\""},
	    {"menu without path", {"P.uproject", "--menu"}, Good, "--menu needs a value"},
	    {"missing menu entry", {"P.uproject", "--menu", "Window/Kestrane QORIN/Run Everything"}, Good, "no entry \"Run Everything\" in \"Window/Kestrane QORIN\""},
	    {"menu path to a menu", {"P.uproject", "--menu", "Window/Kestrane QORIN"}, Good, "opens a menu"},
	    {"missing toolbar button", {"P.uproject", "--toolbar", "Nope/Run Texture Audit"}, Good, "no entry \"Nope\""},
	    {"button of the collapsed Settings toolbar", {"P.uproject", "--toolbar", "Settings/Plugins"}, Good, "--toolbar \"Settings/Plugins\": no entry \"Settings\""},
	    {"toolbar button that opens no menu", {"P.uproject", "--toolbar", "Play"}, Good, "--toolbar \"Play\": \"Play\" is a toolbar button, not a menu"},
	    {"toolbar path past the combo button's menu", {"P.uproject", "--toolbar", "Kestrane QORIN/Run Everything"}, Good, "no entry \"Run Everything\" in \"Kestrane QORIN\""},
	    {"call of a private function", {"P.uproject", "--call", "FlushReportToFile"}, Good, "--call FlushReportToFile: no BlueprintCallable function"},
	    {"unknown setting", {"P.uproject", "--set", "ReportBuffer=x"}, Good, "no editable property \"ReportBuffer\""},
	    {"setting without value", {"P.uproject", "--set", "TextureAuditMaxEntries"}, Good, "--set needs NAME=VALUE"},
	    {"number that does not parse", {"P.uproject", "--set", "TextureAuditMaxEntries=lots"}, Good, "TextureAuditMaxEntries=lots"},
	    {"boolean that does not parse", {"P.uproject", "--set", "bWriteReportToFile=yes"}, Good, "bWriteReportToFile=yes"},
	    {"bad time", {"P.uproject", "--now", "noon"}, Good, "--now \"noon\""},
	    {"bad verbosity", {"P.uproject", "--log-verbosity", "Chatty"}, Good, "unknown verbosity \"Chatty\""},
	    {"unknown category", {"P.uproject", "--log-verbosity", "LogNope=Log"}, Good, "no log category \"LogNope\""},
	    {"bad action after a good one", {"P.uproject", "--call", "RunBottleneckReport", "--call", "Nope"}, Good, "--call Nope"},
	    {"malformed json", {"P.uproject"}, "{ \"assets\": [ }", "Assets.json:1:15: malformed JSON"},
	    {"unknown class", {"P.uproject"}, R"({"assets":[{"objectPath":"/Game/A.A","class":"Blueprint"}]})", "asset 0 (/Game/A.A): field \"class\": unknown class \"Blueprint\""},
	    {"unknown field", {"P.uproject"}, R"({"assets":[{"objectPath":"/Game/A.A","class":"Texture2D","colour":1}]})", "field \"colour\""},
	    {"field of another class", {"P.uproject"}, R"({"assets":[{"objectPath":"/Game/A.A","class":"Material","sizeX":4}]})", "field \"sizeX\": applies only to"},
	    {"wrong type", {"P.uproject"}, R"({"assets":[{"objectPath":"/Game/A.A","class":"Material","twoSided":"yes"}]})", "field \"twoSided\""},
	    {"out of range", {"P.uproject"}, R"({"assets":[{"objectPath":"/Game/A.A","class":"Texture2D","sizeX":-1}]})", "field \"sizeX\""},
	    {"duplicate path",
	     {"P.uproject"},
	     R"({"assets":[{"objectPath":"/Game/A.A","class":"Material"},{"objectPath":"/Game/A.A","class":"Material"}]})",
	     "duplicate objectPath (first at asset 0)"},
	    {"malformed path", {"P.uproject"}, R"({"assets":[{"objectPath":"Game/A","class":"Material"}]})", "malformed object path"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// P.uproject is written for every case, so only the no-project and missing-project cases
		// fail on the project file itself.
		const std::filesystem::path Project = MakeProject("P", Case.AssetsJson);

		const FEditorRunResult Run = RunStandInEditor(Case.Args, Project);

		EXPECT_EQ(Run.ExitCode, 2);
		EXPECT_EQ(SplitLines(Run.StdErr).size(), 1u) << Run.StdErr;
		EXPECT_NE(Run.StdErr.find(Case.Expected), std::string::npos) << Run.StdErr;
		EXPECT_EQ(Run.StdOut.find("LogKestraneQORIN"), std::string::npos) << "nothing ran";
		EXPECT_FALSE(std::filesystem::exists(Project / "Saved"));
	}
}

TEST(StandInEditor, RegistryGatheringShowsTheFirstHalfUntilAFullSearchCompletesTheGather)
{
	// Four 64x64 textures, T_0 to T_3, with a comma before each record after the first.
	std::string Assets = R"({ "assets": [)";
	for (int Index = 0; Index < 4; ++Index)
	{
		Assets += std::string(Index ? "," : "") + R"({ "objectPath": "/Game/T/T_)" + std::to_string(Index) + ".T_" + std::to_string(Index) +
		          R"(", "class": "Texture2D", "sizeX": 64, "sizeY": 64 })";
	}
	const std::filesystem::path Project = MakeProject("Gathering", Assets + "] }");
	const std::string TextureAudit = "Window/Kestrane QORIN/Run Texture Audit";

	// The automation test searches the registry in full before it counts, as a script would.
	const FEditorRunResult Run = RunStandInEditor({"Gathering.uproject", "--registry-gathering", "--menu", TextureAudit,
	                                               "-ExecCmds=Automation RunTests KestraneQORIN.Audit.CountsMatchAssetRegistry", "--menu", TextureAudit},
	                                              Project);

	ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr << Run.StdOut;
	std::vector<std::string> Seen;
	for (const std::string& Line : PluginLines(Run.StdOut))
	{
		// Keeps only the count lines and warnings, in output order.
		if (Line.rfind("Total textures scanned: ", 0) == 0 || Line.rfind("Warning: ", 0) == 0)
		{
			Seen.push_back(Line);
		}
	}
	// The first audit warns that it sees part of the project; the automation test's own audit and
	// the second menu action see every record and do not warn.
	EXPECT_EQ(Seen, (std::vector<std::string>{"Warning: The asset registry is still discovering assets; this report may be incomplete.", "Total textures scanned: 2",
	                                          "Total textures scanned: 4", "Total textures scanned: 4"}))
	    << Run.StdOut;
}
