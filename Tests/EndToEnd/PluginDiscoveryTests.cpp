// How the stand-in editor finds a project's plugins: <Project>/Plugins/ first, then the repository's
// plugin folder, each enabled as the .uproject says, else as its descriptor says, else enabled.
#include "EditorProcess.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{
	// A descriptor whose only module does not exist: loading it is what shows the plugin enabled.
	std::string DescriptorWithMissingModule(const std::string& EnabledByDefault)
	{
		// EnabledByDefault is spliced in before Modules, so callers pass it with its trailing
		// comma and space, or an empty string to leave it unset.
		return "{ \"FileVersion\": 3, " + EnabledByDefault + "\"Modules\": [ { \"Name\": \"NoSuchModule\", \"Type\": \"Editor\", \"LoadingPhase\": \"Default\" } ] }\n";
	}
} // namespace

TEST(PluginDiscovery, PluginsAreFoundInTheProjectFirstAndEnabledAsTheEngineEnablesThem)
{
	struct FCase
	{
		const char* Name;
		std::string UProject;
		// Relative to the project folder, with its content.
		std::vector<std::pair<std::string, std::string>> Files;
		int ExitCode;
		// A piece of the one line on standard error, or "" for a run that succeeds.
		std::string Expected;
	};
	const std::string NoPlugins = "{ \"FileVersion\": 3 }\n";
	// Followed by the plugin's quoted name, this is what the run reports for an enabled plugin
	// whose module cannot load.
	const std::string MissingModule = "the module \"NoSuchModule\" of the plugin ";
	// The test expects a plugin the project lists as "extra" to match the Extra plugin despite the
	// case difference. A descriptor in Plugins/Tools/Extra is found below the first level, and a
	// project copy of KestraneQORIN replaces the repository's. JSON error offsets count from 0:
	// the stray '}' in the bad descriptor is byte 15, and the lone "[" ends at byte 1.
	const std::vector<FCase> Cases = {
	    {"no plugin listed: the repository's plugin is a project plugin, enabled", NoPlugins, {}, 0, ""},
	    {"the repository's plugin disabled by the project",
	     R"({ "Plugins": [ { "Name": "KestraneQORIN", "Enabled": false } ] })",
	     {},
	     2,
	     "no entry \"Kestrane QORIN\" in \"Window\""},
	    {"a listed plugin that does not exist", R"({ "Plugins": [ { "Name": "Elsewhere", "Enabled": true } ] })", {}, 2, "needs the plugin \"Elsewhere\", which was not found"},
	    {"a project plugin in a subfolder, EnabledByDefault unset",
	     NoPlugins,
	     {{"Plugins/Tools/Extra/Extra.uplugin", DescriptorWithMissingModule("")}},
	     2,
	     MissingModule + "\"Extra\""},
	    {"a project plugin off by default", NoPlugins, {{"Plugins/Extra/Extra.uplugin", DescriptorWithMissingModule("\"EnabledByDefault\": false, ")}}, 0, ""},
	    {"a project plugin off by default that the project enables",
	     R"({ "Plugins": [ { "Name": "extra", "Enabled": true } ] })",
	     {{"Plugins/Extra/Extra.uplugin", DescriptorWithMissingModule("\"EnabledByDefault\": false, ")}},
	     2,
	     MissingModule + "\"Extra\""},
	    {"the project's copy of the repository's plugin wins",
	     NoPlugins,
	     {{"Plugins/KestraneQORIN/KestraneQORIN.uplugin", DescriptorWithMissingModule("")}},
	     2,
	     MissingModule + "\"KestraneQORIN\""},
	    {"a descriptor that is not JSON", NoPlugins, {{"Plugins/Extra/Extra.uplugin", "{ \"Modules\": [ }"}}, 2, "Extra.uplugin: at byte 15: expected a value"},
	    {"a module of an unknown type",
	     NoPlugins,
	     {{"Plugins/Extra/Extra.uplugin", R"({ "Modules": [ { "Name": "M", "Type": "Sometimes" } ] })"}},
	     2,
	     "module \"M\": unknown Type \"Sometimes\""},
	    {"a project file that is not JSON", "[", {}, 2, "P.uproject: at byte 1: expected a value"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// No Assets.json is written, and the succeeding cases show that the editor runs without
		// one.
		const std::filesystem::path Project = MakeProject("P", "");
		// Replaces the .uproject that MakeProject wrote with the case's own.
		std::ofstream(Project / "P.uproject") << Case.UProject;
		for (const auto& [File, Content] : Case.Files)
		{
			std::filesystem::create_directories((Project / File).parent_path());
			std::ofstream(Project / File) << Content;
		}

		// Every run asks for the Bottleneck Report entry, which appears only when the
		// KestraneQORIN plugin is loaded. A disabled plugin therefore shows up as a missing menu
		// entry.
		const FEditorRunResult Run = RunStandInEditor({"P.uproject", "--menu", "Window/Kestrane QORIN/Run Bottleneck Report"}, Project);

		EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Run.StdErr;
		if (Case.Expected.empty())
		{
			EXPECT_EQ(Run.StdErr, "");
			EXPECT_NE(Run.StdOut.find("LogKestraneQORIN: --- Bottleneck & Solvable Problems Summary ---"), std::string::npos) << Run.StdOut;
		}
		else
		{
			EXPECT_EQ(SplitLines(Run.StdErr).size(), 1u) << Run.StdErr;
			EXPECT_NE(Run.StdErr.find(Case.Expected), std::string::npos) << Run.StdErr;
			// A failing case must stop before the plugin prints anything.
			EXPECT_EQ(Run.StdOut.find("LogKestraneQORIN"), std::string::npos) << "nothing ran";
		}
	}
}
