// The product's defaults come from StandInEditor.ini beside the editor's binary, not from its code:
// a copy of the binary with a file of its own shows each setting at work.
#include "EditorProcess.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{
	const std::string RepositoryPlugins = "+PluginsDir=" KQ_SOURCE_DIR "/KestraneQORIN\n";
	const std::string FullReport = "DefaultMenuAction=Window/Kestrane QORIN/Run Full Optimization Report\n";
	const std::string PluginCategory = "ExitStatusLogCategory=LogKestraneQORIN\n";
} // namespace

TEST(LaunchConfig, TheDefaultActionTheExitStatusCategoryAndThePluginFolderComeFromTheFileBesideTheBinary)
{
	struct FCase
	{
		const char* Name;
		// The file's content; none at all when null.
		const char* Settings;
		int ExitCode;
		// The first LogKestraneQORIN line, or a piece of the one line on standard error.
		std::string Expected;
	};
	const std::string Bottleneck = "[StandInEditor]\n" + RepositoryPlugins + "DefaultMenuAction=Window/Kestrane QORIN/Run Bottleneck Report\n" + PluginCategory;
	const std::string OtherCategory = "[StandInEditor]\n" + RepositoryPlugins + FullReport + "ExitStatusLogCategory=LogAutomationController\n";
	const std::string NoPlugins = "[StandInEditor]\n" + FullReport + PluginCategory;
	const std::string UnknownKey = "[StandInEditor]\n" + RepositoryPlugins + FullReport + PluginCategory + "DefaultPlugin=KestraneQORIN\n";
	const std::vector<FCase> Cases = {
	    {"another default action", Bottleneck.c_str(), 0, "--- Bottleneck & Solvable Problems Summary ---"},
	    {"another category: the plugin's warning leaves the exit status 0", OtherCategory.c_str(), 0, "========== Kestrane QORIN - Full Optimization Report =========="},
	    {"no plugin folder: the project has no plugin", NoPlugins.c_str(), 2, "no entry \"Kestrane QORIN\" in \"Window\""},
	    {"a setting the editor does not know", UnknownKey.c_str(), 2, "StandInEditor.ini:5: not a setting of [StandInEditor]"},
	    {"no file", nullptr, 2, "StandInEditor.ini\" not found"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const std::filesystem::path Project = MakeProject("P", R"({ "assets": [ { "objectPath": "/Game/T/T_A.T_A", "class": "Texture2D" } ] })");
		// The report cannot be saved: a file stands where its folder would be.
		std::filesystem::create_directories(Project / "Saved");
		std::ofstream(Project / "Saved" / "KestraneQORIN") << "not a folder";
		const std::filesystem::path Binary = Project / "Bin" / "StandInEditor";
		std::filesystem::create_directories(Binary.parent_path());
		std::filesystem::copy_file(KQ_STANDIN_EDITOR, Binary);
		if (Case.Settings)
		{
			std::ofstream(Binary.parent_path() / "StandInEditor.ini") << Case.Settings;
		}

		const FEditorRunResult Run = RunProcess({Binary.string(), "P.uproject"}, Project);

		EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Run.StdErr << Run.StdOut;
		// Whatever the category, the failed save was logged as the plugin's warning.
		EXPECT_EQ(Run.StdOut.find("LogKestraneQORIN: Warning: Failed to save report") != std::string::npos, Case.Settings && Case.Settings == OtherCategory) << Run.StdOut;
		if (Case.ExitCode == 0)
		{
			const std::vector<std::string> Printed = PluginLines(Run.StdOut);
			ASSERT_FALSE(Printed.empty()) << Run.StdOut;
			EXPECT_EQ(Printed.front(), Case.Expected);
		}
		else
		{
			EXPECT_EQ(SplitLines(Run.StdErr).size(), 1u) << Run.StdErr;
			EXPECT_NE(Run.StdErr.find(Case.Expected), std::string::npos) << Run.StdErr;
		}
	}
}
