// The engine's command line in each of the editor's modes: the engine's switches are taken and
// passed on, joined as the engine's launcher joins its arguments. A project plugin brings the
// stand-in's probe module, which prints FCommandLine::Get() and FApp::CanEverRender() as it starts.
#include "EditorProcess.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{
	// Builds a project whose Probe plugin declares the CommandletProbe editor module; no
	// Assets.json is written, since AssetsJson is empty.
	std::filesystem::path MakeProjectWithProbe(const std::string& Name)
	{
		const std::filesystem::path Project = MakeProject(Name, "");
		std::filesystem::create_directories(Project / "Plugins" / "Probe");
		std::ofstream(Project / "Plugins" / "Probe" / "Probe.uplugin") << R"({ "FileVersion": 3, "Modules": [ { "Name": "CommandletProbe", "Type": "Editor" } ] })";
		return Project;
	}
} // namespace

TEST(EngineCommandLine, TheEnginesSwitchesArePassedOnInEveryModeJoinedAsTheLauncherJoinsThem)
{
	// Each case gives the arguments, the expected exit status, the exact line the probe prints
	// between brackets, and whether the engine says it can ever render.
	struct FCase
	{
		const char* Name;
		std::vector<std::string> Args;
		int ExitCode;
		std::string CommandLine;
		bool bCanEverRender;
	};
	// Holds spaces and a semicolon, so the joined line must quote everything after the '='.
	const std::string Filter = "-ExecCmds=Automation RunTests KestraneQORIN.Settings.Defaults; Quit";
	// In the editor's mode the project path and the editor's own options (--list, --now) are
	// dropped from the engine's line. In a commandlet the project is kept, the line starts with a
	// space, and an argument holding a space is quoted, after the '=' for a switch. -nullrhi turns
	// rendering off in both modes, and a commandlet renders only with -AllowCommandletRendering.
	const std::vector<FCase> Cases = {
	    {"the editor, the project taken out",
	     {"-unattended", "P/P.uproject", "--list", "-AllowCommandletRendering", "-warp", "-AllowSoftwareRendering", "-AllowCPUDevices", "-NoTextureStreaming"},
	     0,
	     "-unattended -AllowCommandletRendering -warp -AllowSoftwareRendering -AllowCPUDevices -NoTextureStreaming",
	     true},
	    {"the editor without a renderer", {"P/P.uproject", "--list", "-NULLRHI", "-asynctexturecompilation=off"}, 0, "-NULLRHI -asynctexturecompilation=off", false},
	    {"-ExecCmds, quoted after its '='",
	     {"P/P.uproject", Filter, "-unattended", "-nullrhi"},
	     0,
	     "-ExecCmds=\"Automation RunTests KestraneQORIN.Settings.Defaults; Quit\" -unattended -nullrhi",
	     false},
	    {"a commandlet: the launcher's line, the project kept, the editor's own options left out",
	     {"P/P.uproject", "-run=Probe", "--now", "2026.03.14-15.09.26", "-Path=a b", "Two words", "-unattended"},
	     0,
	     " P/P.uproject -run=Probe -Path=\"a b\" \"Two words\" -unattended",
	     false},
	    {"a commandlet allowed to render", {"P/P.uproject", "-run=Probe", "-AllowCommandletRendering"}, 0, " P/P.uproject -run=Probe -AllowCommandletRendering", true},
	    {"a commandlet allowed to render, without a renderer",
	     {"P/P.uproject", "-run=Probe", "-AllowCommandletRendering", "-nullrhi"},
	     0,
	     " P/P.uproject -run=Probe -AllowCommandletRendering -nullrhi",
	     false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each case gets a fresh project named P, and the run starts in its parent folder to match
		// the relative P/P.uproject in Args.
		const std::filesystem::path Project = MakeProjectWithProbe("P");

		const FEditorRunResult Run = RunStandInEditor(Case.Args, Project.parent_path());

		EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Run.StdErr << Run.StdOut;
		// The brackets make a leading space, as in the commandlet cases, part of what is compared.
		EXPECT_TRUE(HasLine(Run.StdOut, "LogModuleProbe: Display: Command line: [" + Case.CommandLine + "]")) << Run.StdOut;
		EXPECT_TRUE(HasLine(Run.StdOut, std::string("LogModuleProbe: Display: Can ever render: ") + (Case.bCanEverRender ? "yes" : "no"))) << Run.StdOut;
	}
}
