// The sample project the main command opens, and the synthetic project generator, each opened
// through the stand-in editor as a user does, so that neither can break unseen.
#include "EditorProcess.h"
#include "ProjectCopy.h"
#include "TestSupport/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{
	const std::filesystem::path SourceDir = KQ_SOURCE_DIR;

	// A folder of this test process's own, so two build trees testing at once never share one.
	const FScratchFolder Scratch("KestraneQORINProjects");

	std::filesystem::path FreshFolder(const std::string& Name)
	{
		return FreshFolderIn(Scratch, Name);
	}

	// The generator writes one record a line, so its records can be counted without a JSON reader.
	int CountRecords(const std::string& AssetsJson, const std::vector<std::string>& Classes, bool bOnlyLoadable)
	{
		int Count = 0;
		for (const std::string& Line : SplitLines(AssetsJson))
		{
			for (const std::string& Class : Classes)
			{
				if (Line.find("\"class\": \"" + Class + "\"") == std::string::npos)
				{
					continue;
				}
				if (bOnlyLoadable && (Line.find("\"loadFails\": true") != std::string::npos || Line.find("\"loadsAs\"") != std::string::npos))
				{
					continue;
				}
				++Count;
			}
		}
		return Count;
	}
} // namespace

TEST(SampleProject, ACopyOpensAndItsFullReportIsSavedWithTheSampleFigures)
{
	// Given a copy of the sample, so the source tree gets no Saved/ folder
	const std::filesystem::path Copy = FreshFolder("SampleProject");
	CopyProjectAsCloned(SourceDir / "SampleProject", Copy);

	// When it is opened as Tools/RunSample.sh opens it
	const FEditorRunResult Run = RunStandInEditor({(Copy / "SampleProject.uproject").string(), "--now", "2026-03-14T15:09:26"}, Copy);

	// Then
	ASSERT_EQ(Run.ExitCode, 0) << Run.StdOut << Run.StdErr;
	const std::string Report = ReadFile(Copy / "Saved" / "KestraneQORIN" / "QORIN_Report_20260314_150926.txt");
	for (const char* Line : {"Total textures scanned: 32", "Total texture memory (estimated): 313.68 MB", "Textures >= 1.00 MB: 21",
	                         "Non-streaming (non-UI) textures: 6 (consider enabling streaming for large textures)", "Materials scanned: 15", "Potentially complex / expensive: 7",
	                         "========== End Report =========="})
	{
		EXPECT_TRUE(HasLine(Report, Line)) << Line << "\n" << Report;
	}
}

TEST(SyntheticProjectGenerator, WritesAProjectThatOpensAndCountsEveryTextureAndMaterialItWrote)
{
	// Given a small generated project
	const std::filesystem::path Folder = FreshFolder("Generated") / "Synthetic";
	const FProcessResult Generate =
	    RunProcess({"python3", (SourceDir / "Tools" / "GenerateSyntheticProject.py").string(), "--seed", "7", "300", Folder.string()}, Folder.parent_path());
	ASSERT_EQ(Generate.ExitCode, 0) << Generate.StdOut << Generate.StdErr;
	const std::string AssetsJson = ReadFile(Folder / "Assets.json");
	const int Textures = CountRecords(AssetsJson, {"Texture2D", "LightMapTexture2D", "ShadowMapTexture2D"}, false);
	const int Materials = CountRecords(AssetsJson, {"Material", "/Script/UnrealEd.PreviewMaterial"}, true);
	ASSERT_GT(Textures, 0);
	ASSERT_GT(Materials, 0);

	// When
	const FEditorRunResult Run = RunStandInEditor({(Folder / "Synthetic.uproject").string(), "--set", "bWriteReportToFile=false"}, Folder);

	// Then every texture record is counted, loaded or not, and every material that loads as one
	ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr;
	EXPECT_TRUE(HasLine(Run.StdOut, "LogKestraneQORIN: Total textures scanned: " + std::to_string(Textures))) << Run.StdOut;
	EXPECT_TRUE(HasLine(Run.StdOut, "LogKestraneQORIN: Materials scanned: " + std::to_string(Materials))) << Run.StdOut;
	EXPECT_FALSE(std::filesystem::exists(Folder / "Saved" / "KestraneQORIN"));
}
