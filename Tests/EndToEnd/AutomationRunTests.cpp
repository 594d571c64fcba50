// The plugin's automation tests, run through the stand-in editor's -ExecCmds as a studio runs them
// in its own editor, on copies of real-looking projects.
#include "EditorProcess.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace
{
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

	// The golden report's fixture project, record for record, as an Assets.json.
	const char* const GoldenFixtureRecords[] = {
	    R"({"objectPath": "/Engine/EngineResources/DefaultTexture.DefaultTexture", "class": "Texture2D", "loaded": true, "sizeX": 256, "sizeY": 256, "pixelFormat": "PF_B8G8R8A8", "lodGroup": "TEXTUREGROUP_World", "resourceSize": {"estimatedTotal": {"dedicatedVideo": 262144}}})",
	    R"({"objectPath": "/Game/Maps/Harbor_BuiltData.HQ_Lightmap0_1", "class": "LightMapTexture2D", "sizeX": 2048, "sizeY": 2048, "pixelFormat": "PF_DXT1", "lodGroup": "TEXTUREGROUP_Lightmap", "resourceSize": {"estimatedTotal": {"dedicatedVideo": 2796203}}})",
	    R"({"objectPath": "/Game/Maps/Harbor_BuiltData.ShadowMapTexture2D_0", "class": "ShadowMapTexture2D", "sizeX": 1024, "sizeY": 1024, "pixelFormat": "PF_G8", "lodGroup": "TEXTUREGROUP_Shadowmap", "resourceSize": {"estimatedTotal": {"dedicatedVideo": 1048576}}})",
	    R"({"objectPath": "/SomePlugin/Textures/T_PluginLogo.T_PluginLogo", "class": "Texture2D", "sizeX": 1024, "sizeY": 512, "pixelFormat": "PF_B8G8R8A8", "lodGroup": "TEXTUREGROUP_UI", "resourceSize": {"estimatedTotal": {"dedicatedVideo": 2097152}}})",
	    R"({"objectPath": "/Game/Textures/T_Rock_D.T_Rock_D", "class": "Texture2D", "sizeX": 4096, "sizeY": 4096, "pixelFormat": "PF_DXT1", "streamingIndex": 3, "lodGroup": "TEXTUREGROUP_World", "resourceSize": {"estimatedTotal": {"dedicatedVideo": 11184811}}})",
	    R"({"objectPath": "/Game/Textures/T_Rock_N.T_Rock_N", "class": "Texture2D", "sizeX": 4096, "sizeY": 4096, "pixelFormat": "PF_BC5", "streamingIndex": 4, "lodGroup": "TEXTUREGROUP_WorldNormalMap", "resourceSize": {"estimatedTotal": {"dedicatedVideo": 16777216, "dedicatedSystem": 5592405, "unknown": 1048576}}})",
	    R"({"objectPath": "/Game/Textures/T_Unbuilt.T_Unbuilt", "class": "Texture2D", "sizeX": 1024, "sizeY": 1024, "pixelFormat": "PF_B8G8R8A8", "streamingIndex": 5, "lodGroup": "TEXTUREGROUP_World", "resourceSize": {"estimatedTotal": {"unknown": 9999}, "exclusive": {"dedicatedVideo": 4194304}}})",
	    R"({"objectPath": "/Game/Textures/T_Broken.T_Broken", "class": "Texture2D", "loadFails": true, "sizeX": 2048, "sizeY": 2048, "pixelFormat": "PF_DXT1", "resourceSize": {"estimatedTotal": {"dedicatedVideo": 8388608}}})",
	    R"({"objectPath": "/Game/Textures/T_Impostor.T_Impostor", "class": "Texture2D", "loadsAs": "StaticMesh"})",
	    R"({"objectPath": "/Game/Textures/T_Sky_Cube.T_Sky_Cube", "class": "TextureCube"})",
	    R"({"objectPath": "/Game/Textures/Ünïcødé/T_Façade_D.T_Façade_D", "class": "Texture2D", "sizeX": 2048, "sizeY": 2048, "pixelFormat": "PF_DXT5", "streamingIndex": 6, "lodGroup": "TEXTUREGROUP_World", "resourceSize": {"estimatedTotal": {"dedicatedVideo": 5592405}}})",
	    R"({"objectPath": "/Game/Textures/T_Emoji_😀.T_Emoji_😀", "class": "Texture2D", "sizeX": 2048, "sizeY": 1024, "pixelFormat": "PF_BC7", "streamingIndex": 7, "lodGroup": "TEXTUREGROUP_Effects", "resourceSize": {"estimatedTotal": {"dedicatedVideo": 2796203}}})",
	    R"({"objectPath": "/Game/Textures/T_100%_Grey.T_100%_Grey", "class": "Texture2D", "sizeX": 1024, "sizeY": 1024, "pixelFormat": "PF_G16", "streamingIndex": 8, "lodGroup": "TEXTUREGROUP_World", "resourceSize": {"estimatedTotal": {"dedicatedVideo": 2097152}}})",
	    R"({"objectPath": "/Game/Meshes/SM_Rock.SM_Rock", "class": "StaticMesh"})",
	    R"({"objectPath": "/Engine/EngineMaterials/WorldGridMaterial.WorldGridMaterial", "class": "Material", "loaded": true, "blendMode": "BLEND_Opaque"})",
	    R"({"objectPath": "/Engine/EngineMaterials/M_Decal.M_Decal", "class": "Material", "blendMode": "BLEND_Masked"})",
	    R"({"objectPath": "/Game/Materials/M_Glass.M_Glass", "class": "Material", "blendMode": "BLEND_Translucent"})",
	    R"({"objectPath": "/Game/Materials/M_Sparks.M_Sparks", "class": "Material", "blendMode": "BLEND_Additive"})",
	    R"({"objectPath": "/Game/Materials/M_Tint.M_Tint", "class": "Material", "blendMode": "BLEND_Modulate"})",
	    R"({"objectPath": "/Game/Materials/M_Composite.M_Composite", "class": "Material", "blendMode": "BLEND_AlphaComposite"})",
	    R"({"objectPath": "/Game/Materials/M_Holdout.M_Holdout", "class": "Material", "blendMode": "BLEND_AlphaHoldout"})",
	    R"({"objectPath": "/Game/Materials/M_Stained.M_Stained", "class": "Material", "blendMode": "BLEND_TranslucentColoredTransmittance"})",
	    R"({"objectPath": "/Game/Materials/M_Foliage.M_Foliage", "class": "Material", "twoSided": true, "blendMode": "BLEND_Masked"})",
	    R"({"objectPath": "/Game/Materials/M_Hair.M_Hair", "class": "Material", "twoSided": true, "blendMode": "BLEND_Translucent"})",
	    R"({"objectPath": "/SomePlugin/Materials/M_PluginPreview.M_PluginPreview", "class": "/Script/UnrealEd.PreviewMaterial", "twoSided": true, "blendMode": "BLEND_Opaque"})",
	    // An instance is no material to the audit; Assets.json gives instances no material flags, so
	    // the two records below leave out those of the C++ table.
	    R"({"objectPath": "/Game/Materials/MI_Glass_Tinted.MI_Glass_Tinted", "class": "MaterialInstanceConstant"})",
	    R"({"objectPath": "/Game/Materials/M_Missing.M_Missing", "class": "Material", "loadFails": true, "blendMode": "BLEND_Translucent"})",
	    R"({"objectPath": "/Game/Materials/M_Replaced.M_Replaced", "class": "Material", "loadsAs": "MaterialInstanceConstant"})",
	};

	// A folder of this process's own, removed with everything in it when the test ends.
	class FScratchFolder
	{
	public:
		FScratchFolder()
		{
			std::string Template = (std::filesystem::temp_directory_path() / "KestraneQORINAutomation.XXXXXX").string();
			Path = mkdtemp(Template.data()) ? std::filesystem::path(Template) : std::filesystem::path();
		}
		~FScratchFolder()
		{
			std::error_code Ignored;
			std::filesystem::remove_all(Path, Ignored);
		}
		std::filesystem::path Path;
	};

	// A copy of the repository's SampleProject, or the golden fixture written as a project.
	std::filesystem::path MakeProjectCopy(const std::filesystem::path& Root, const std::string& Which)
	{
		if (Which == "SampleProject")
		{
			std::filesystem::copy(std::filesystem::path(KQ_SOURCE_DIR) / "SampleProject", Root / "SampleProject", std::filesystem::copy_options::recursive);
			return Root / "SampleProject" / "SampleProject.uproject";
		}
		const std::filesystem::path Dir = Root / "GoldenFixture";
		std::filesystem::create_directories(Dir);
		std::ofstream(Dir / "GoldenFixture.uproject") << "{ \"FileVersion\": 3, \"EngineAssociation\": \"5.7\" }\n";
		std::ofstream Assets(Dir / "Assets.json", std::ios::binary);
		Assets << "{ \"assets\": [\n";
		for (size_t Index = 0; Index < std::size(GoldenFixtureRecords); ++Index)
		{
			Assets << "  " << GoldenFixtureRecords[Index] << (Index + 1 < std::size(GoldenFixtureRecords) ? ",\n" : "\n");
		}
		Assets << "] }\n";
		return Dir / "GoldenFixture.uproject";
	}

	// Every file under the folder with its content, by path relative to it.
	std::map<std::string, std::string> FilesUnder(const std::filesystem::path& Folder)
	{
		std::map<std::string, std::string> Files;
		std::error_code Ignored;
		for (const auto& Entry : std::filesystem::recursive_directory_iterator(Folder, Ignored))
		{
			if (Entry.is_regular_file())
			{
				Files[std::filesystem::relative(Entry.path(), Folder).string()] = ReadWholeFile(Entry.path());
			}
		}
		return Files;
	}

	bool HasLine(const std::string& Text, const std::string& Line)
	{
		const std::vector<std::string> Lines = SplitLines(Text);
		return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
	}

	std::string ResultLine(const char* Result, const char* Name, const char* Path)
	{
		return std::string(Result[0] == 'S' ? "LogAutomationController: Display: " : "LogAutomationController: Error: ") + "Test Completed. Result={" + Result + "} Name={" + Name +
		       "} Path={" + Path + "}";
	}

	class PluginAutomationTestsInTheEditor : public ::testing::TestWithParam<std::string>
	{
	};
} // namespace

TEST_P(PluginAutomationTestsInTheEditor, EveryTestPassesAndTheProjectAndSettingsAreLeftAsTheyWere)
{
	FScratchFolder Scratch;
	const std::filesystem::path Project = MakeProjectCopy(Scratch.Path, GetParam());
	const std::filesystem::path ReportFolder = Project.parent_path() / "Saved" / "KestraneQORIN";
	// A report the user saved earlier, which the run must neither touch nor take away.
	std::filesystem::create_directories(ReportFolder);
	std::ofstream(ReportFolder / "QORIN_Report_20000101_000000.txt", std::ios::binary) << "An earlier report\n";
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
	EXPECT_TRUE(HasLine(Run.StdOut, "LogAutomationController: Display: Automation Test Queue Empty " + std::to_string(std::size(PluginAutomationTests)) + " tests performed."));
	EXPECT_EQ(Run.StdOut.find("Result={Fail}"), std::string::npos);

	EXPECT_EQ(FilesUnder(Project.parent_path() / "Saved"), FilesBefore) << "only the files that were there before, unchanged";
	const size_t RunEnd = Run.StdOut.rfind("Automation Test Queue Empty");
	ASSERT_NE(RunEnd, std::string::npos) << Run.StdOut << Run.StdErr;
	const std::string AfterRun = Run.StdOut.substr(RunEnd);
	const std::vector<std::string> LinesAfterRun = SplitLines(AfterRun);
	const auto ThresholdLine =
	    std::find_if(LinesAfterRun.begin(), LinesAfterRun.end(), [](const std::string& Line) { return Line.rfind("LogKestraneQORIN: Textures >= ", 0) == 0; });
	ASSERT_NE(ThresholdLine, LinesAfterRun.end()) << AfterRun;
	EXPECT_EQ(ThresholdLine->rfind("LogKestraneQORIN: Textures >= 4.00 MB: ", 0), 0u) << *ThresholdLine;
	const size_t Rows = std::count_if(LinesAfterRun.begin(), LinesAfterRun.end(), [](const std::string& Line) { return Line.find(" MB | ") != std::string::npos; });
	EXPECT_LE(Rows, 2u) << AfterRun;
}

INSTANTIATE_TEST_SUITE_P(ProjectCopies, PluginAutomationTestsInTheEditor, ::testing::Values("SampleProject", "GoldenFixture"));

TEST(PluginAutomationTestsInTheEditor, FiltersPickTestsBySubstringAndAFilterThatMatchesNothingFailsTheRun)
{
	struct FCase
	{
		std::string ExecCmds;
		int ExitCode;
		std::vector<std::string> Paths;
		std::string ExpectedLine;
	};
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
	FScratchFolder Scratch;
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
				Ran.push_back(Line.substr(At + 6, Line.size() - At - 7));
			}
		}
		EXPECT_EQ(Ran, Case.Paths) << Case.ExecCmds;
		if (!Case.ExpectedLine.empty())
		{
			EXPECT_TRUE(HasLine(Run.StdOut, Case.ExpectedLine)) << Case.ExecCmds << "\n" << Run.StdOut;
		}
	}
}

TEST(PluginAutomationTestsInTheEditor, CommandsItDoesNotUnderstandAreUsageErrorsAndNothingRuns)
{
	const char* const Commands[] = {"Automation RunTests", "Automation Frobnicate", "Stat GPU", ""};
	FScratchFolder Scratch;
	std::ofstream(Scratch.Path / "Empty.uproject") << "{ \"FileVersion\": 3 }\n";
	for (const char* Command : Commands)
	{
		const FEditorRunResult Run = RunStandInEditor({(Scratch.Path / "Empty.uproject").string(), std::string("-ExecCmds=") + Command}, Scratch.Path);

		EXPECT_EQ(Run.ExitCode, 2) << Command;
		EXPECT_NE(Run.StdErr.find("-ExecCmds: "), std::string::npos) << Command << "\n" << Run.StdErr;
		EXPECT_EQ(Run.StdOut, "") << Command;
	}
}
