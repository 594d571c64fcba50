// The stand-in editor's commandlet mode end to end: StandInEditor PROJECT.uproject -run=NAME [ARGS],
// with the probe commandlet of CommandletProbe.cpp reporting what it finds.
#include "TestSupport/ChildProcess.h"
#include "TestSupport/ScratchFolder.h"
#include "TestSupport/TextLines.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace
{
	const char* const ThreeAssets = R"({ "assets": [
		{ "objectPath": "/Game/T/T_Big.T_Big", "class": "Texture2D", "sizeX": 2048, "sizeY": 2048, "pixelFormat": "PF_DXT5",
		  "resourceSize": { "estimatedTotal": { "dedicatedVideo": 5592405 } } },
		{ "objectPath": "/Game/T/T_Small.T_Small", "class": "Texture2D", "sizeX": 64, "sizeY": 64, "streamingIndex": 3 },
		{ "objectPath": "/Game/M/M_Glass.M_Glass", "class": "Material", "blendMode": "BLEND_Translucent" }
	] })";

	// A folder of this process's own, with a project "P" in it.
	class CommandletMode : public testing::Test
	{
	protected:
		void SetUp() override
		{
			ASSERT_FALSE(Root.empty());
			std::filesystem::create_directories(Root / "P");
			std::ofstream(Root / "P" / "P.uproject") << "{ \"FileVersion\": 3, \"EngineAssociation\": \"5.7\" }\n";
			std::ofstream(Root / "P" / "Assets.json", std::ios::binary) << ThreeAssets;
			// The probe's module comes as a project plugin, as a project's own commandlets would.
			std::filesystem::create_directories(Root / "P" / "Plugins" / "Probe");
			std::ofstream(Root / "P" / "Plugins" / "Probe" / "Probe.uplugin") << R"({ "FileVersion": 3, "Modules": [ { "Name": "CommandletProbe", "Type": "Editor" } ] })";
		}

		// Runs the editor in the folder above the project.
		FProcessResult Run(const std::vector<std::string>& Args) const
		{
			std::vector<std::string> CommandLine = {KQ_STANDIN_EDITOR};
			CommandLine.insert(CommandLine.end(), Args.begin(), Args.end());
			return RunProcess(CommandLine, Root);
		}

		FScratchFolder Scratch{"CommandletModeTests"};
		const std::filesystem::path& Root = Scratch.Path;
	};
} // namespace

TEST_F(CommandletMode, CommandletSeesNoSlateNoMenusAndAnEmptyRegistryUntilItSearches)
{
	const FProcessResult Result = Run({"P/P.uproject", "-run=Probe", "-Search"});

	ASSERT_EQ(Result.ExitCode, 0) << Result.StdErr << Result.StdOut;
	EXPECT_EQ(Result.StdErr, "");
	for (const char* Expected :
	     {"LogCommandletProbe: Display: Project: P", "LogCommandletProbe: Display: Running a commandlet: yes", "LogCommandletProbe: Display: Slate application: no",
	      "LogCommandletProbe: Display: Menu extensions run: 0", "LogCommandletProbe: Display: Textures before search: 0", "LogCommandletProbe: Display: Textures after search: 2"})
	{
		EXPECT_TRUE(HasLine(Result.StdOut, Expected)) << Expected << "\n" << Result.StdOut;
	}
	// The editor engine runs its subsystems, the plugin's among them.
	EXPECT_FALSE(HasLine(Result.StdOut, "LogCommandletProbe: Display: Editor subsystems: -1"));
	EXPECT_FALSE(HasLine(Result.StdOut, "LogCommandletProbe: Display: Editor subsystems: 0"));
	// The commandlet's own window-free run writes no report, and nothing draws progress.
	EXPECT_FALSE(std::filesystem::exists(Root / "P" / "Saved"));
}

TEST_F(CommandletMode, MainGetsEveryArgumentButTheProjectAndTheEditorsOwnOptionsInOrder)
{
	const FProcessResult Result =
	    Run({"-Early", "P/P.uproject", "-run=Probe", "Word", "--now", "2026.03.14-15.09.26", "-Path=a b", "--log-verbosity=LogCommandletProbe=Log", "-Quoted=\"x=y\"", "-Late"});

	ASSERT_EQ(Result.ExitCode, 0) << Result.StdErr << Result.StdOut;
	EXPECT_TRUE(HasLine(Result.StdOut, "LogCommandletProbe: Display: Params: -Early -run=Probe Word -Path=\"a b\" -Quoted=\"x=y\" -Late")) << Result.StdOut;
	EXPECT_TRUE(HasLine(Result.StdOut, "LogCommandletProbe: Display: Token: Word"));
	// Every switch, in order; Key=Value ones whole.
	std::vector<std::string> Switches;
	for (const std::string& Line : SplitLines(Result.StdOut))
	{
		if (Line.rfind("LogCommandletProbe: Display: Switch: ", 0) == 0)
		{
			Switches.push_back(Line.substr(37));
		}
	}
	EXPECT_EQ(Switches, (std::vector<std::string>{"Early", "run=Probe", "Path=\"a b\"", "Quoted=\"x=y\"", "Late"}));
}

TEST_F(CommandletMode, ExitStatusFollowsTheCommandletTheCommandLineAndTheProject)
{
	std::filesystem::create_directories(Root / "Bad");
	std::ofstream(Root / "Bad" / "Bad.uproject") << "{}\n";
	std::ofstream(Root / "Bad" / "Assets.json") << "{ \"assets\": [ { \"class\": \"Texture2D\" } ] }";

	struct FCase
	{
		std::vector<std::string> Args;
		int ExitCode;
		// A line of standard output the run must print, or "" for none in particular.
		std::string StdOutLine;
	};
	const FCase Cases[] = {
	    {{"P/P.uproject", "-run=Probe", "-Result=7"}, 7, ""},
	    {{"P/P.uproject", "-run=ProbeCommandlet"}, 0, "LogCommandletProbe: Display: Running a commandlet: yes"},
	    {{"P/P.uproject", "-RUN=pRoBe"}, 0, "LogCommandletProbe: Display: Running a commandlet: yes"},
	    // Errors logged while the result is not the exit code turn a 0 into 1, and the summary says so.
	    {{"P/P.uproject", "-run=Probe", "-LogError"}, 1, "LogInit: Display: Failure - 1 error(s), 0 warning(s)"},
	    {{"P/P.uproject", "-run=QuietProbe", "-LogError"}, 0, "LogCommandletProbe: Error: Probe error"},
	    {{"P/P.uproject", "-run=QuietProbe", "-Result=3"}, 3, "LogCommandletProbe: Display: Editor subsystems: -1"},
	    {{"P/P.uproject", "-run=NoSuch"}, 1, "LogInit: Error: NoSuchCommandlet looked like a commandlet, but we could not find the class."},
	    {{"P/P.uproject", "-run=Commandlet"}, 1, "LogInit: Error: Commandlet looked like a commandlet, but we could not find the class."},
	    {{"P/P.uproject", "-run=Probe", "--menu", "Window/Kestrane QORIN/Run Texture Audit"}, 2, ""},
	    {{"P/P.uproject", "-run=Probe", "--list"}, 2, ""},
	    {{"P/P.uproject", "-run=Probe", "--set", "bWriteReportToFile=false"}, 2, ""},
	    {{"P/P.uproject", "-run=Probe", "--help"}, 2, ""},
	    {{"P/P.uproject", "-run=Probe", "--now", "yesterday"}, 2, ""},
	    {{"P/P.uproject", "-run=Probe", "--log-verbosity", "LogNoSuchCategory=Log"}, 2, ""},
	    {{"-run=Probe"}, 2, ""},
	    {{"Missing/Missing.uproject", "-run=Probe"}, 2, ""},
	    {{"Bad/Bad.uproject", "-run=Probe"}, 2, ""},
	};
	for (const FCase& Case : Cases)
	{
		std::string Shown;
		for (const std::string& Arg : Case.Args)
		{
			Shown += Arg + ' ';
		}
		const FProcessResult Result = Run(Case.Args);
		EXPECT_EQ(Result.ExitCode, Case.ExitCode) << Shown << "\n" << Result.StdOut << Result.StdErr;
		if (!Case.StdOutLine.empty())
		{
			EXPECT_TRUE(HasLine(Result.StdOut, Case.StdOutLine)) << Shown << "\n" << Result.StdOut;
		}
		// Only a commandlet that asks for it gets the error summary.
		const bool bQuiet = std::find(Case.Args.begin(), Case.Args.end(), "-run=QuietProbe") != Case.Args.end();
		const bool bRan = Result.StdOut.find("LogCommandletProbe") != std::string::npos;
		EXPECT_EQ(Result.StdOut.find("Warning/Error Summary") != std::string::npos, bRan && !bQuiet) << Shown << "\n" << Result.StdOut;
		if (Case.ExitCode == 2)
		{
			// A usage error is one line on standard error, and the commandlet never ran.
			EXPECT_EQ(SplitLines(Result.StdErr).size(), 1u) << Shown << "\n" << Result.StdErr;
			EXPECT_EQ(Result.StdOut.find("LogCommandletProbe"), std::string::npos) << Shown;
		}
	}
}

TEST_F(CommandletMode, RunEndsWithTheEnginesEpilogueLinesForItsResultAndErrorCount)
{
	struct FCase
	{
		std::vector<std::string> Args;
		// In order, as the engine's launch loop logs them after Main returns.
		std::vector<std::string> Lines;
	};
	const FCase Cases[] = {
	    // The exit request names the instance and carries Main's own result, before errors turn a 0 into 1.
	    {{"P/P.uproject", "-run=Probe", "-LogError"},
	     {"LogCore: Engine exit requested (reason: Commandlet ProbeCommandlet_0 finished execution (result 0))", "LogInit: Display: Failure - 1 error(s), 0 warning(s)"}},
	    {{"P/P.uproject", "-run=Probe", "-Result=7"},
	     {"LogCore: Engine exit requested (reason: Commandlet ProbeCommandlet_0 finished execution (result 7))", "LogInit: Display: Commandlet->Main return this error code: 7",
	      "LogInit: Display: With 0 error(s), 0 warning(s)"}},
	    // Without the error count the run just says it finished.
	    {{"P/P.uproject", "-run=QuietProbe", "-Result=3"},
	     {"LogCore: Engine exit requested (reason: Commandlet QuietProbeCommandlet_0 finished execution (result 3))", "LogInit: Display: Finished."}},
	};
	for (const FCase& Case : Cases)
	{
		const FProcessResult Result = Run(Case.Args);
		const std::vector<std::string> Lines = SplitLines(Result.StdOut);
		auto At = Lines.begin();
		for (const std::string& Wanted : Case.Lines)
		{
			At = std::find(At, Lines.end(), Wanted);
			EXPECT_NE(At, Lines.end()) << Case.Args[1] << ": missing, or out of order: " << Wanted << "\n" << Result.StdOut;
		}
		// Last, how long the commandlet ran: an empty message whose text goes on on the next line.
		ASSERT_GE(Lines.size(), 2u);
		EXPECT_EQ(Lines[Lines.size() - 2], "LogInit: Display: ") << Case.Args[1];
		EXPECT_TRUE(std::regex_match(Lines.back(), std::regex("Execution of commandlet took:  [0-9]+\\.[0-9][0-9] seconds"))) << Case.Args[1] << ": " << Lines.back();
	}
}
