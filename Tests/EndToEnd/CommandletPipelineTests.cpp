#include "EditorProcess.h"
#include "Support/GoldenFile.h"
#include "TestSupport/ScratchFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

// The pipeline commandlet run as a build runs it: the stand-in editor in commandlet mode, on a copy
// of SampleProject or a project of the test's own, its exports read back with Python's parsers.
namespace
{
	// Passed as --now to every run, so each saved file is named ReportStem plus its extension.
	const std::string Now = "2026.03.14-15.09.26";
	const std::string ReportStem = "QORIN_Report_20260314_150926";

	// A folder of this process's own, removed with the fixture.
	class CommandletPipeline : public ::testing::Test
	{
	protected:
		// Fails early when the scratch folder could not be made, since every path below is built
		// on Root.
		void SetUp() override { ASSERT_FALSE(Root.empty()); }

		// A copy of SampleProject named Name under Root; returns its .uproject, relative to Root.
		std::string CopySampleProject(const std::string& Name) const
		{
			// The copied .uproject is renamed to Name, so the project a run reports is Name, as
			// the "project": "Exports" check relies on.
			const std::filesystem::path Dir = Root / Name;
			std::filesystem::create_directories(Dir);
			std::filesystem::copy_file(std::filesystem::path(KQ_SAMPLE_PROJECT_DIR) / "Assets.json", Dir / "Assets.json");
			std::filesystem::copy_file(std::filesystem::path(KQ_SAMPLE_PROJECT_DIR) / "SampleProject.uproject", Dir / (Name + ".uproject"));
			// Relative to Root, which every run here passes as its working directory.
			return Name + "/" + Name + ".uproject";
		}

		// Writes a project from an inline asset list; Assets.json is opened in binary so no
		// newline translation alters the bytes the editor reads.
		std::string WriteProject(const std::string& Name, const std::string& AssetsJson) const
		{
			const std::filesystem::path Dir = Root / Name;
			std::filesystem::create_directories(Dir);
			std::ofstream(Dir / (Name + ".uproject")) << "{ \"FileVersion\": 3, \"EngineAssociation\": \"5.7\" }\n";
			std::ofstream(Dir / "Assets.json", std::ios::binary) << AssetsJson;
			return Name + "/" + Name + ".uproject";
		}

		// Where the commandlet saves its report and default exports; e.g. SavedFile("Exports",
		// ".json") is Root/Exports/Saved/KestraneQORIN/ plus ReportStem.json.
		std::filesystem::path SavedFile(const std::string& Name, const std::string& Extension) const { return Root / Name / "Saved" / "KestraneQORIN" / (ReportStem + Extension); }

		// Runs CheckExports.py on the three files; its output, and whether it passed.
		static std::pair<bool, std::string> CheckExports(const std::filesystem::path& Report, const std::filesystem::path& Json, const std::filesystem::path& Csv,
		                                                 const std::vector<std::string>& Paths = {})
		{
			// Extra Paths go after the three files, either as object paths to look for or as a
			// --junit option.
			std::vector<std::string> CommandLine = {"python3", KQ_CHECK_EXPORTS, Report.string(), Json.string(), Csv.string()};
			CommandLine.insert(CommandLine.end(), Paths.begin(), Paths.end());
			// Runs in the report's folder; stdout and stderr are joined for the failure message.
			const FProcessResult Run = RunProcess(CommandLine, Report.parent_path());
			return {Run.ExitCode == 0, Run.StdOut + Run.StdErr};
		}

		FScratchFolder Scratch{"KestraneQORINPipeline"};
		// A reference into Scratch, valid because Scratch is declared and therefore built first;
		// reordering these two members would bind it to an object not yet built.
		const std::filesystem::path& Root = Scratch.Path;
	};
} // namespace

TEST_F(CommandletPipeline, OnACopyOfSampleProjectItSavesTheMenusFullReportByteForByte)
{
	struct FCase
	{
		std::vector<std::string> MenuSettings;
		std::vector<std::string> CommandletOptions;
	};
	// The first case uses the defaults on both sides; the second passes the same non-default
	// settings, as --set to the menu run and as commandlet options to the pipeline, with exports
	// on, and the .txt must still match.
	const FCase Cases[] = {
	    {{}, {}},
	    {{"--set", "TextureAuditMinSizeMB=2.5", "--set", "TextureAuditMaxEntries=3"}, {"-MinSizeMB=2.5", "-MaxEntries=3", "-Json", "-Csv"}},
	};
	int CaseIndex = 0;
	for (const FCase& Case : Cases)
	{
		const std::string Menu = "Menu" + std::to_string(CaseIndex);
		// CaseIndex advances here, after Menu took the same number, so each case gets a fresh Menu
		// and Pipeline folder pair.
		const std::string Pipeline = "Pipeline" + std::to_string(CaseIndex++);
		std::vector<std::string> MenuArgs = {CopySampleProject(Menu), "--now", Now};
		MenuArgs.insert(MenuArgs.end(), Case.MenuSettings.begin(), Case.MenuSettings.end());
		// Without -AllowCommandletRendering the commandlet refuses to measure, as the no-renderer
		// test shows.
		std::vector<std::string> PipelineArgs = {CopySampleProject(Pipeline), "-run=KestraneQORIN", "--now", Now, "-unattended", "-AllowCommandletRendering"};
		PipelineArgs.insert(PipelineArgs.end(), Case.CommandletOptions.begin(), Case.CommandletOptions.end());

		const FEditorRunResult MenuRun = RunStandInEditor(MenuArgs, Root);
		const FEditorRunResult PipelineRun = RunStandInEditor(PipelineArgs, Root);

		ASSERT_EQ(MenuRun.ExitCode, 0) << MenuRun.StdErr;
		ASSERT_EQ(PipelineRun.ExitCode, 0) << PipelineRun.StdOut << PipelineRun.StdErr;
		const std::string MenuReport = ReadFile(SavedFile(Menu, ".txt"));
		ASSERT_FALSE(MenuReport.empty());
		EXPECT_EQ(ReadFile(SavedFile(Pipeline, ".txt")), MenuReport);
		// The same lines up to the report's own last one, the saved path aside.
		const std::vector<std::string> MenuLines = PluginLines(MenuRun.StdOut);
		std::vector<std::string> PipelineLines = PluginLines(PipelineRun.StdOut);
		// The menu's last plugin line holds the saved path, which differs by folder, and the
		// pipeline logs more after the report; e.g. with 30 menu lines, the first 29 of each are
		// compared.
		ASSERT_GT(PipelineLines.size(), MenuLines.size());
		PipelineLines.resize(MenuLines.size() - 1);
		EXPECT_EQ(PipelineLines, std::vector<std::string>(MenuLines.begin(), MenuLines.end() - 1));
	}
}

TEST_F(CommandletPipeline, ItsExportsParseWithPythonAndGiveTheReportsFiguresAndRows)
{
	const FEditorRunResult Run = RunStandInEditor({CopySampleProject("Exports"), "-run=KestraneQORIN", "-AllowCommandletRendering", "--now", Now, "-MaxEntries=2", "-Json", "-Csv",
	                                               "-JUnit", "-BudgetTextureMB=300", "-BudgetNonStreaming=100"},
	                                              Root);

	// Exit 1 is the over-budget result (compare -BudgetNonStreaming=0 in the exit-code test), yet
	// the exports, including the JUnit file from -JUnit, must still be written and must agree.
	ASSERT_EQ(Run.ExitCode, 1) << Run.StdOut << Run.StdErr;
	const auto [bPassed, Output] =
	    CheckExports(SavedFile("Exports", ".txt"), SavedFile("Exports", ".json"), SavedFile("Exports", ".csv"), {"--junit=" + SavedFile("Exports", ".xml").string()});
	EXPECT_TRUE(bPassed) << Output;
	// The project name in the JSON comes from the .uproject name CopySampleProject gave.
	EXPECT_NE(ReadFile(SavedFile("Exports", ".json")).find("\"project\": \"Exports\""), std::string::npos);
}

TEST_F(CommandletPipeline, PathsWithNonAsciiCharactersQuotesAndBackslashesComeBackUnchanged)
{
	// The object paths hold non-ASCII letters, an emoji, quotes, a comma and backslashes, the hard
	// cases for JSON and CSV escaping, and the material adds a non-texture record.
	const std::string Project = WriteProject("Hostile", R"({ "assets": [
		{ "objectPath": "/Game/Ünïcødé/T_Façade_😀.T_Façade_😀", "class": "Texture2D", "sizeX": 2048, "sizeY": 2048, "pixelFormat": "PF_DXT5",
		  "resourceSize": { "estimatedTotal": { "dedicatedVideo": 5592405 } } },
		{ "objectPath": "/Game/Say \"Cheese\", Please/T_Quote.T_Quote", "class": "Texture2D", "sizeX": 1024, "sizeY": 1024, "streamingIndex": 2,
		  "resourceSize": { "estimatedTotal": { "dedicatedVideo": 2097152 } } },
		{ "objectPath": "/Game/Back\\slash\\T_Slash.T_Slash", "class": "Texture2D", "sizeX": 1024, "sizeY": 1024, "lodGroup": "TEXTUREGROUP_UI",
		  "resourceSize": { "estimatedTotal": { "dedicatedVideo": 1048576 } } },
		{ "objectPath": "/Game/Matériaux/M_\"Verre\"\\Teinté.M_\"Verre\"\\Teinté", "class": "Material", "blendMode": "BLEND_Translucent" }
	] })");

	// Relative -Json and -Csv paths resolve against the project folder, as the Root/Hostile/Out
	// paths below show, while the .txt stays in Saved.
	const FEditorRunResult Run = RunStandInEditor({Project, "-run=KestraneQORIN", "-AllowCommandletRendering", "--now", Now, "-Json=Out/Report.json", "-Csv=Out/Rows.csv"}, Root);

	ASSERT_EQ(Run.ExitCode, 0) << Run.StdOut << Run.StdErr;
	// The four paths are given to the script, which must find each one unchanged in the exports.
	const auto [bPassed, Output] = CheckExports(SavedFile("Hostile", ".txt"), Root / "Hostile" / "Out" / "Report.json", Root / "Hostile" / "Out" / "Rows.csv",
	                                            {"/Game/Ünïcødé/T_Façade_😀.T_Façade_😀", "/Game/Say \"Cheese\", Please/T_Quote.T_Quote", "/Game/Back\\slash\\T_Slash.T_Slash",
	                                             "/Game/Matériaux/M_\"Verre\"\\Teinté.M_\"Verre\"\\Teinté"});
	EXPECT_TRUE(bPassed) << Output;
}

TEST_F(CommandletPipeline, TheProcessExitsWithTheCommandletsResult)
{
	struct FCase
	{
		std::vector<std::string> Options;
		int ExitCode;
	};
	// Exit 0 within budget, 1 over budget, 2 for a budget value that is not a number, and 0 for
	// -help.
	const FCase Cases[] = {{{"-BudgetNonStreaming=1000"}, 0}, {{"-BudgetNonStreaming=0"}, 1}, {{"-BudgetTextureMB=lots"}, 2}, {{"-help"}, 0}};
	int CaseIndex = 0;
	for (const FCase& Case : Cases)
	{
		const std::string Name = "Exit" + std::to_string(CaseIndex++);
		std::vector<std::string> Args = {CopySampleProject(Name), "-run=KestraneQORIN", "-AllowCommandletRendering", "--now", Now};
		Args.insert(Args.end(), Case.Options.begin(), Case.Options.end());

		const FEditorRunResult Run = RunStandInEditor(Args, Root);

		// Options[0] names the case in the failure message, and every case has at least one
		// option.
		EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Case.Options[0] << "\n" << Run.StdOut << Run.StdErr;
	}
}

TEST_F(CommandletPipeline, OnTheGoldenProjectItWritesTheGoldenReportAndExportsByteForByte)
{
	// Copied whole, so the run never writes into the golden project itself.
	std::filesystem::copy(GoldenPath("GoldenProject"), Root / "GoldenProject", std::filesystem::copy_options::recursive);

	const FEditorRunResult Run = RunStandInEditor({"GoldenProject/GoldenProject.uproject", "-run=KestraneQORIN", "--now", Now, "-AllowCommandletRendering", "-Json", "-Csv"}, Root);

	ASSERT_EQ(Run.ExitCode, 0) << Run.StdOut << Run.StdErr;
	// The goldens fix the exact text of all three files, so any change of wording, rounding or
	// order in any of them fails.
	EXPECT_TRUE(MatchesGolden(ReadFile(SavedFile("GoldenProject", ".txt")), "FullReport.txt"));
	EXPECT_TRUE(MatchesGolden(ReadFile(SavedFile("GoldenProject", ".json")), "FullReport.json"));
	EXPECT_TRUE(MatchesGolden(ReadFile(SavedFile("GoldenProject", ".csv")), "FullReport.csv"));
}

TEST_F(CommandletPipeline, OnTheGoldenProjectWithAVirtualTextureItWritesItsGoldenReportAndExportsWhichAgree)
{
	std::filesystem::copy(GoldenPath("VirtualTextureProject"), Root / "VirtualTextureProject", std::filesystem::copy_options::recursive);

	const FEditorRunResult Run =
	    RunStandInEditor({"VirtualTextureProject/VirtualTextureProject.uproject", "-run=KestraneQORIN", "--now", Now, "-AllowCommandletRendering", "-Json", "-Csv"}, Root);

	ASSERT_EQ(Run.ExitCode, 0) << Run.StdOut << Run.StdErr;
	EXPECT_TRUE(MatchesGolden(ReadFile(SavedFile("VirtualTextureProject", ".txt")), "VirtualTextureReport.txt"));
	EXPECT_TRUE(MatchesGolden(ReadFile(SavedFile("VirtualTextureProject", ".json")), "VirtualTextureReport.json"));
	EXPECT_TRUE(MatchesGolden(ReadFile(SavedFile("VirtualTextureProject", ".csv")), "VirtualTextureReport.csv"));
	// Beyond matching their goldens, the three files must agree with each other, which a golden
	// comparison alone does not check.
	const auto [bAgree, Output] = CheckExports(SavedFile("VirtualTextureProject", ".txt"), SavedFile("VirtualTextureProject", ".json"), SavedFile("VirtualTextureProject", ".csv"));
	EXPECT_TRUE(bAgree) << Output;
}

TEST_F(CommandletPipeline, WithoutARendererItRefusesInOneLineAfterHelpAndTheOptionsAndWritesNothing)
{
	struct FCase
	{
		std::vector<std::string> Options;
		int ExitCode;
		std::string Line;
	};
	// The one line expected whenever the renderer is missing, whatever options come with it.
	const std::string NoRenderer = "Error: The Kestrane QORIN commandlet measures textures, which needs a renderer: add -AllowCommandletRendering and do not give -nullrhi "
	                               "(on a machine without a GPU also add -warp on Windows with D3D12, or -AllowCPUDevices with Vulkan), or give -FromRegistry to "
	                               "estimate the figures from the asset registry's tags.";
	// -BudgetNonStreaming=0 alone would give exit 1, so exit 2 here shows the refusal comes before
	// any audit. -nullrhi refuses even with -AllowCommandletRendering, a misspelt option gets its
	// own error instead of the renderer one, and -help needs no renderer.
	const FCase Cases[] = {
	    {{"-Json", "-BudgetNonStreaming=0"}, 2, NoRenderer},
	    {{"-AllowCommandletRendering", "-nullrhi", "-Json"}, 2, NoRenderer},
	    {{"-Jason"}, 2, "Error: Bad option -Jason: not an option of this commandlet; did you mean -Json[=PATH]?"},
	    {{"-help"}, 0, ""},
	    // Figures from the registry's tags load no texture, so they need no renderer.
	    {{"-FromRegistry", "-nullrhi", "-NoFile"}, 0, ""},
	};
	int CaseIndex = 0;
	for (const FCase& Case : Cases)
	{
		const std::string Name = "NoRenderer" + std::to_string(CaseIndex++);
		std::vector<std::string> Args = {CopySampleProject(Name), "-run=KestraneQORIN", "--now", Now};
		Args.insert(Args.end(), Case.Options.begin(), Case.Options.end());

		const FEditorRunResult Run = RunStandInEditor(Args, Root);

		EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Case.Options[0] << "\n" << Run.StdOut << Run.StdErr;
		// Exactly one Error line or none, so the refusal is neither repeated nor joined by other
		// errors.
		const std::vector<std::string> Errors = LinesStartingWith(PluginLines(Run.StdOut), "Error: ");
		EXPECT_EQ(Errors, Case.Line.empty() ? std::vector<std::string>{} : std::vector<std::string>{Case.Line}) << Case.Options[0] << "\n" << Run.StdOut;
		// No case may leave a Saved folder, not even the ones that exit 0.
		EXPECT_FALSE(std::filesystem::exists(Root / Name / "Saved")) << Case.Options[0];
	}
}

TEST_F(CommandletPipeline, TheReadmesBaselineStepFailsAGrowthOnEveryRetryUntilItIsUndoneAndReplacesTheBaselineOnlyWhenGreen)
{
	// A texture of 16.00 MB, then of 64.00 MB (2048x2048 -> 4096x4096 at one byte a texel).
	auto Assets = [](int SizeX, int64_t Bytes)
	{
		// T_Small stays at 4194304 bytes, or 4.00 MB, so the totals are 16 + 4 = 20 MB before and
		// 64 + 4 = 68 MB after: a growth of 48 MB, or 240% of 20.
		return R"({ "assets": [
		{ "objectPath": "/Game/T_Small.T_Small", "class": "Texture2D", "sizeX": 1024, "sizeY": 1024, "resourceSize": { "estimatedTotal": { "dedicatedVideo": 4194304 } } },
		{ "objectPath": "/Game/T_Rock.T_Rock", "class": "Texture2D", "sizeX": )" +
		       std::to_string(SizeX) + R"(, "sizeY": )" + std::to_string(SizeX) + R"(, "resourceSize": { "estimatedTotal": { "dedicatedVideo": )" + std::to_string(Bytes) +
		       R"( } } }
	] })";
	};
	const std::string Project = WriteProject("Green", Assets(2048, 16777216));
	const std::filesystem::path Dir = Root / "Green";
	// The CI folder must exist for RunStep to copy the baseline into it, whereas the run itself
	// makes Saved/QORIN for its outputs.
	std::filesystem::create_directories(Dir / "CI");
	// The README's step: the gate, then the JSON kept as the baseline on exit 0 only.
	auto RunStep = [&]()
	{
		// Relative paths resolve against the project folder, and -BaselineOptional turns a missing
		// baseline into the warning checked below instead of a failure.
		const FEditorRunResult Run = RunStandInEditor({Project, "-run=KestraneQORIN", "-AllowCommandletRendering", "-unattended", "--now", Now, "-Json=Saved/QORIN/latest.json",
		                                               "-JUnit=Saved/QORIN/latest.xml", "-Baseline=CI/qorin-baseline.json", "-BaselineOptional", "-MaxGrowthTextureMB=25",
		                                               "-MaxGrowthTexturePercent=5", "-MaxGrowthAssetMB=16"},
		                                              Root);
		if (Run.ExitCode == 0)
		{
			// overwrite_existing lets a later passing run replace the baseline, and a failing run
			// never reaches this copy.
			std::filesystem::copy_file(Dir / "Saved" / "QORIN" / "latest.json", Dir / "CI" / "qorin-baseline.json", std::filesystem::copy_options::overwrite_existing);
		}
		return Run;
	};

	// The first run has no baseline yet: a warning, and its JSON becomes the baseline.
	const FEditorRunResult First = RunStep();
	EXPECT_EQ(First.ExitCode, 0) << First.StdOut << First.StdErr;
	EXPECT_NE(First.StdOut.find("Baseline not found, so the growth limits are skipped: " + (Dir / "CI" / "qorin-baseline.json").string()), std::string::npos) << First.StdOut;
	// The JUnit file shows skipped="3", one for each growth limit given: texture MB, texture
	// percent and asset MB.
	EXPECT_NE(ReadFile(Dir / "Saved" / "QORIN" / "latest.xml").find("skipped=\"3\""), std::string::npos);
	const std::string Baseline = ReadFile(Dir / "CI" / "qorin-baseline.json");
	// The baseline records the renderer that the measuring run used.
	EXPECT_NE(Baseline.find("\"rhi\": \"Vulkan (SM6)\""), std::string::npos) << Baseline;

	// The texture grows by 48 MB: the run fails, and fails again on a retry, the baseline untouched.
	std::ofstream(Dir / "Assets.json", std::ios::binary) << Assets(4096, 67108864);
	// Run twice to show that a retry does not pass on its own: the failed run leaves the baseline
	// unchanged, so the same 48 MB growth is found again.
	for (int Attempt = 0; Attempt < 2; ++Attempt)
	{
		const FEditorRunResult Grown = RunStep();
		EXPECT_EQ(Grown.ExitCode, 1) << Grown.StdOut << Grown.StdErr;
		// 48 MB exceeds the 25 MB total limit, 240% exceeds 5%, and the single asset's 48 MB
		// exceeds the 16 MB per-asset limit, so all three limits fail.
		for (const char* Line :
		     {"Growth: texture memory 20.00 MB -> 68.00 MB (+48.00 MB, +240.00%)", "  +48.00 MB | 2048x2048 -> 4096x4096 | /Game/T_Rock.T_Rock",
		      "Growth exceeded: TextureMB +48.00 MB > 25 MB", "Growth exceeded: TexturePercent +240.00% > 5%", "Growth exceeded: AssetMB +48.00 MB > 16 MB (/Game/T_Rock.T_Rock)"})
		{
			EXPECT_NE(Grown.StdOut.find(Line), std::string::npos) << Line << "\n" << Grown.StdOut;
		}
		EXPECT_EQ(ReadFile(Dir / "CI" / "qorin-baseline.json"), Baseline);
	}

	// Undone, it passes against the same baseline.
	std::ofstream(Dir / "Assets.json", std::ios::binary) << Assets(2048, 16777216);
	const FEditorRunResult Undone = RunStep();
	EXPECT_EQ(Undone.ExitCode, 0) << Undone.StdOut << Undone.StdErr;
	// Back at 2048x2048 the totals equal the baseline's, so no record counts as new, grown, shrunk
	// or removed.
	EXPECT_NE(Undone.StdOut.find("Growth: 0 new, 0 grown, 0 shrunk, 0 removed"), std::string::npos) << Undone.StdOut;
}

TEST_F(CommandletPipeline, FromRegistryWithoutARendererGivesTheExitCodesBudgetLinesAndExportsOfTheLoadingRunOnFiguresFromTags)
{
	// Each texture's measure is what its tags give: the block-exact sum of the mips its settings keep,
	// streaming exactly where the engine would stream it.
	const std::string AssetsJson = R"({ "assets": [
		{ "objectPath": "/Game/T_Rock.T_Rock", "class": "Texture2D", "sizeX": 2048, "sizeY": 2048, "pixelFormat": "PF_DXT1", "streamingIndex": 1,
		  "resourceSize": { "estimatedTotal": { "dedicatedVideo": 2796216 } } },
		{ "objectPath": "/Game/T_Biased.T_Biased", "class": "Texture2D", "sizeX": 2048, "sizeY": 2048, "pixelFormat": "PF_DXT1", "streamingIndex": 2, "lodBias": 1,
		  "resourceSize": { "estimatedTotal": { "dedicatedVideo": 699064 } } },
		{ "objectPath": "/Game/T_Sky.T_Sky", "class": "Texture2D", "sizeX": 1024, "sizeY": 1024, "pixelFormat": "PF_DXT5", "neverStream": true,
		  "resourceSize": { "estimatedTotal": { "dedicatedVideo": 1398128 } } },
		{ "objectPath": "/Game/T_Icon.T_Icon", "class": "Texture2D", "sizeX": 256, "sizeY": 256, "pixelFormat": "PF_B8G8R8A8", "lodGroup": "TEXTUREGROUP_UI", "numMips": 1,
		  "resourceSize": { "estimatedTotal": { "dedicatedVideo": 262144 } } },
		{ "objectPath": "/Game/T_Cliff_VT.T_Cliff_VT", "class": "Texture2D", "sizeX": 4096, "sizeY": 4096, "pixelFormat": "PF_BC7", "virtual": true, "payloadBytes": 22369648 },
		{ "objectPath": "/Game/M_Glass.M_Glass", "class": "Material", "blendMode": "BLEND_Translucent" }
	] })";
	// The only line the registry report has that the loaded report lacks; it is cut out before the
	// two are compared.
	const std::string EstimatedLine = "Figures estimated from asset registry tags; no texture was loaded.\n";
	// JUnit time attributes differ between runs, so they are stripped before comparing.
	const auto WithoutTime = [](std::string Text) { return std::regex_replace(Text, std::regex(" time=\"[0-9.]+\""), ""); };
	// The project's name aside, which is each run's own folder's.
	const auto AsLoaded = [](std::string Text)
	{
		// Matches both folder names, e.g. Loaded0 and Registry0Null, which differ within each
		// compared pair.
		Text = std::regex_replace(Text, std::regex("\"project\": \"[A-Za-z0-9]+\""), "\"project\": \"\"");
		Text = std::regex_replace(Text, std::regex("\"source\": \"registry\""), "\"source\": \"loaded\"");
		// The estimate's run has no renderer to name.
		Text = std::regex_replace(Text, std::regex("\"rhi\": \"none\""), "\"rhi\": \"Vulkan (SM6)\"");
		return std::regex_replace(Text, std::regex("\"estimated\": true"), "\"estimated\": false");
	};
	struct FCase
	{
		std::vector<std::string> Budgets;
		int ExitCode;
	};
	// The first budgets pass and the second fail, so exit codes 0 and 1 and the Budgets and Error
	// lines are compared in both states.
	const FCase Cases[] = {{{"-BudgetTextureMB=100", "-BudgetNonStreaming=5"}, 0},
	                       {{"-BudgetTextureMB=4", "-BudgetNonStreaming=0", "-BudgetLargeTextures=1", "-BudgetLargestTextureMB=2"}, 1}};
	int CaseIndex = 0;
	for (const FCase& Case : Cases)
	{
		const std::string Loaded = "Loaded" + std::to_string(CaseIndex);
		std::vector<std::string> LoadedArgs = {WriteProject(Loaded, AssetsJson), "-run=KestraneQORIN", "--now", Now, "-AllowCommandletRendering", "-Json", "-Csv", "-JUnit"};
		LoadedArgs.insert(LoadedArgs.end(), Case.Budgets.begin(), Case.Budgets.end());
		// The loading run with a renderer is the reference that each registry run is compared to.
		const FEditorRunResult LoadedRun = RunStandInEditor(LoadedArgs, Root);
		ASSERT_EQ(LoadedRun.ExitCode, Case.ExitCode) << LoadedRun.StdOut << LoadedRun.StdErr;
		const std::vector<std::string> LoadedLines = PluginLines(LoadedRun.StdOut);

		// With the null renderer, and with no renderer switch at all.
		for (const std::vector<std::string>& Renderer : {std::vector<std::string>{"-nullrhi"}, std::vector<std::string>{}})
		{
			// "Null" is appended for the -nullrhi run, so Registry0Null and Registry0 are separate
			// projects.
			const std::string Name = "Registry" + std::to_string(CaseIndex) + (Renderer.empty() ? "" : "Null");
			std::vector<std::string> Args = {WriteProject(Name, AssetsJson), "-run=KestraneQORIN", "--now", Now, "-FromRegistry", "-Json", "-Csv", "-JUnit"};
			Args.insert(Args.end(), Renderer.begin(), Renderer.end());
			Args.insert(Args.end(), Case.Budgets.begin(), Case.Budgets.end());

			const FEditorRunResult Run = RunStandInEditor(Args, Root);

			ASSERT_EQ(Run.ExitCode, Case.ExitCode) << Name << "\n" << Run.StdOut << Run.StdErr;
			std::string Report = ReadFile(SavedFile(Name, ".txt"));
			const size_t Estimated = Report.find("--- Texture Audit ---\n" + EstimatedLine);
			ASSERT_NE(Estimated, std::string::npos) << Report;
			// Erases the estimate line just after the heading: e.g. with the heading at offset
			// 100, the heading and its newline take 22 characters, so erasing starts at 122 and
			// removes the line's length.
			Report.erase(Estimated + std::string("--- Texture Audit ---\n").size(), EstimatedLine.size());
			EXPECT_EQ(Report, ReadFile(SavedFile(Loaded, ".txt"))) << Name;
			EXPECT_EQ(AsLoaded(ReadFile(SavedFile(Name, ".json"))), AsLoaded(ReadFile(SavedFile(Loaded, ".json")))) << Name;
			// AsLoaded hides the source, so the raw JSON is checked to make sure it still says
			// registry.
			EXPECT_NE(ReadFile(SavedFile(Name, ".json")).find("\"source\": \"registry\""), std::string::npos) << Name;
			// Compared raw, so the CSV must be identical even though its figures came from tags.
			EXPECT_EQ(ReadFile(SavedFile(Name, ".csv")), ReadFile(SavedFile(Loaded, ".csv"))) << Name;
			EXPECT_EQ(WithoutTime(ReadFile(SavedFile(Name, ".xml"))), WithoutTime(ReadFile(SavedFile(Loaded, ".xml")))) << Name;
			EXPECT_EQ(LinesStartingWith(PluginLines(Run.StdOut), "Error: "), LinesStartingWith(LoadedLines, "Error: ")) << Name;
			EXPECT_EQ(LinesStartingWith(PluginLines(Run.StdOut), "Budgets: "), LinesStartingWith(LoadedLines, "Budgets: ")) << Name;
			const auto [bAgree, Output] = CheckExports(SavedFile(Name, ".txt"), SavedFile(Name, ".json"), SavedFile(Name, ".csv"), {"--junit=" + SavedFile(Name, ".xml").string()});
			EXPECT_TRUE(bAgree) << Name << "\n" << Output;
		}
		// Advanced after both renderer variants, which share this case's index.
		++CaseIndex;
	}
}

TEST_F(CommandletPipeline, FromRegistryARecordWithoutUsableTagsIsCountedApartAndAVirtualOneAsTheLoadingAuditCountsIt)
{
	// T_Rock gives its size and format as fields, T_Cooked does too but has tags set to null,
	// T_Bad has a Dimensions tag of "12x" with no height, and T_Cliff_VT is marked virtual by its
	// tags.
	const std::string Project = WriteProject("Tags", R"({ "assets": [
		{ "objectPath": "/Game/T_Rock.T_Rock", "class": "Texture2D", "sizeX": 2048, "sizeY": 2048, "pixelFormat": "PF_DXT1" },
		{ "objectPath": "/Game/T_Cooked.T_Cooked", "class": "Texture2D", "sizeX": 512, "sizeY": 512, "pixelFormat": "PF_DXT1", "tags": null },
		{ "objectPath": "/Game/T_Bad.T_Bad", "class": "Texture2D", "tags": { "Dimensions": "12x", "Format": "DXT1" } },
		{ "objectPath": "/Game/T_Cliff_VT.T_Cliff_VT", "class": "Texture2D", "tags": { "Dimensions": "4096x4096", "Format": "BC7", "VirtualTextureStreaming": "True" } }
	] })");

	const FEditorRunResult Run = RunStandInEditor({Project, "-run=KestraneQORIN", "--now", Now, "-FromRegistry", "-nullrhi", "-Json", "-Csv"}, Root);

	ASSERT_EQ(Run.ExitCode, 0) << Run.StdOut << Run.StdErr;
	const std::vector<std::string> Lines = SplitLines(ReadFile(SavedFile("Tags", ".txt")));
	const auto Heading = std::find(Lines.begin(), Lines.end(), "--- Texture Audit ---");
	ASSERT_NE(Heading, Lines.end());
	// The heading and the seven lines after it: four records scanned, two counted apart as without
	// usable tags, and the virtual texture reported with its full-residency size outside the
	// memory total.
	EXPECT_EQ(std::vector<std::string>(Heading, Heading + 8),
	          (std::vector<std::string>{"--- Texture Audit ---", "Figures estimated from asset registry tags; no texture was loaded.", "Total textures scanned: 4",
	                                    "Total texture memory (estimated): 2.67 MB", "Textures >= 1.00 MB: 1",
	                                    "Non-streaming (non-UI) textures: 0 (consider enabling streaming for large textures)",
	                                    "Virtual textures: 1 (21.33 MB at full residency; they use the virtual texture pool, not the memory above)",
	                                    "Textures without usable tags: 2 (not in the figures above)"}));
	const std::string Json = ReadFile(SavedFile("Tags", ".json"));
	// The JSON must keep the two causes apart: no load failures, since nothing was loaded, and two
	// records without tags; the match also fixes the tab indentation and key order.
	EXPECT_NE(Json.find("\"loadFailures\": 0,\n\t\t\"withoutTags\": 2,"), std::string::npos) << Json;
	const auto [bAgree, Output] = CheckExports(SavedFile("Tags", ".txt"), SavedFile("Tags", ".json"), SavedFile("Tags", ".csv"));
	EXPECT_TRUE(bAgree) << Output;
}
