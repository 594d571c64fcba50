/*
 * Provides the editor mode's usage text and the parser that turns its arguments into an
 * FLaunchCommandLine. The parser walks the arguments once, in order. Flags, value options and
 * actions come first, then the shared options, -ExecCmds and the engine switches. After that,
 * anything else that starts with a dash is rejected, and the first bare word becomes the project
 * file. Actions keep their command-line order, while settings and verbosities are only collected
 * here.
 */
#include "EditorCommandLine.h"

#include "AutomationCommands.h"
#include "EngineCommandLine.h"
#include "LaunchConfig.h"
#include "SharedOptions.h"

namespace StandInEditor
{
	// The default menu action and the exit-status category come from the launch config, so the
	// text names what the run actually uses.
	std::string EditorUsage(const FLaunchConfig& Config)
	{
		const std::string& Category = Config.ExitStatusLogCategory;
		return "usage: StandInEditor PROJECT.uproject [OPTION | ACTION]...\n"
		       "       StandInEditor PROJECT.uproject -run=NAME [ARGS]...   (runs the commandlet UNAMECommandlet instead; only --now and --log-verbosity apply)\n"
		       "\n"
		       "Opens the project, loads its plugins as the editor does and runs the actions in order.\n"
		       "With no action it picks \"" +
		       Config.DefaultMenuAction +
		       "\".\n"
		       "\n"
		       "Actions:\n"
		       "  --menu PATH        pick a Level Editor menu entry by its labels, e.g. \"Window/Load Layout/Default Editor Layout\"\n"
		       "  --toolbar PATH     open a toolbar combo button by its label and pick an entry, e.g. \"Play Options/Standalone Game\"\n"
		       "  --call FUNCTION    call a BlueprintCallable function of an editor subsystem through reflection\n"
		       "  --list             print the menus and the toolbar as the plugins extended them\n"
		       "  -ExecCmds=CMDS     run console commands: \"Automation RunTests <filter>[+<filter>...]; Quit\"\n"
		       "\n"
		       "Options (anywhere on the line; all take effect before the first action):\n"
		       "  --set NAME=VALUE   set an editable property of an editor subsystem as the details panel would\n"
		       "  --now TIME         freeze the local clock, as 2026.03.14-15.09.26 or 2026-03-14T15:09:26\n"
		       "  --log-verbosity [CATEGORY=]VERBOSITY\n"
		       "                     NoLogging, Fatal, Error, Warning, Display, Log, Verbose or VeryVerbose;\n"
		       "                     the category defaults to " +
		       Category +
		       "\n"
		       "  --registry-gathering\n"
		       "                     open the project as just opened: the asset registry still discovering, its queries\n"
		       "                     seeing the first half of the records, until something calls SearchAllAssets(true)\n"
		       "  --help             this text\n"
		       "\n"
		       "Engine switches, passed on in the engine's command line in every mode: -nullrhi, -unattended,\n"
		       "-AllowCommandletRendering, -warp, -AllowSoftwareRendering, -AllowCPUDevices, -NoTextureStreaming,\n"
		       "-asynctexturecompilation=VALUE.\n"
		       "\n"
		       "Exit status: 0 when the actions ran, 1 when " +
		       Category +
		       " logged a warning or worse, 2 for a usage error.\n"
		       "With -ExecCmds: 0 when every automation test passed, 1 when one failed or a filter matched none.\n";
	}

	bool ParseEditorCommandLine(const std::vector<std::string>& Args, FLaunchCommandLine& Out, std::string& OutError)
	{
		// Reset first, so a reused object carries nothing over from an earlier parse.
		Out = FLaunchCommandLine();
		for (size_t Index = 0; Index < Args.size(); ++Index)
		{
			const std::string& Arg = Args[Index];
			std::string Value;
			if (Arg == "--help" || Arg == "-h")
			{
				Out.bHelp = true;
			}
			else if (Arg == "--registry-gathering")
			{
				Out.bRegistryGathering = true;
			}
			else if (Arg == "--list")
			{
				Out.Actions.push_back({FEditorAction::EKind::List, std::string()});
			}
			else if (IsOption(Arg, "--menu") || IsOption(Arg, "--toolbar") || IsOption(Arg, "--call"))
			{
				// Drops any "=VALUE" part, so Name is the bare option, used both for TakeValue and
				// in the error message.
				const std::string Name = Arg.substr(0, Arg.find('='));
				// An empty value is refused, so a menu path, toolbar path or function name always
				// has at least one character.
				if (!TakeValue(Args, Index, Name, Value) || Value.empty())
				{
					OutError = Name + " needs a value";
					return false;
				}
				const FEditorAction::EKind Kind = Name == "--menu" ? FEditorAction::EKind::Menu : Name == "--toolbar" ? FEditorAction::EKind::Toolbar : FEditorAction::EKind::Call;
				Out.Actions.push_back({Kind, Value});
			}
			else if (IsOption(Arg, "--set"))
			{
				// Requires an '=' that is not the first character, so the name is never empty; the
				// value may be empty. Example: "A=B=C" splits at the first '=' into "A" and "B=C".
				if (!TakeValue(Args, Index, "--set", Value) || Value.find('=') == std::string::npos || Value.front() == '=')
				{
					OutError = "--set needs NAME=VALUE";
					return false;
				}
				Out.Settings.emplace_back(Value.substr(0, Value.find('=')), Value.substr(Value.find('=') + 1));
			}
			else if (const ESharedOption Shared = TakeSharedOption(Args, Index, Out.Now, Out.Verbosities, OutError); Shared != ESharedOption::NotShared)
			{
				if (Shared == ESharedOption::Malformed)
				{
					return false;
				}
			}
			else if (TakeExecCmdsSwitch(Arg, Value))
			{
				std::vector<FExecStep> Steps;
				std::string Error;
				if (!ParseExecCmds(Value, Steps, Error))
				{
					OutError = "-ExecCmds: " + Error;
					return false;
				}
				// The switch is both an action, run in its place in the order, and an engine
				// argument, so the engine's command line sees it too.
				Out.Actions.push_back({FEditorAction::EKind::ExecCmds, Value});
				Out.EngineArgs.push_back(Arg);
			}
			else if (IsEngineSwitch(Arg))
			{
				Out.EngineArgs.push_back(Arg);
			}
			else if (Arg.size() > 1 && Arg[0] == '-')
			{
				OutError = "unknown option \"" + Arg + "\"";
				return false;
			}
			else if (Out.ProjectFile.empty())
			{
				Out.ProjectFile = Arg;
				// The count of engine arguments seen before the project file; for example
				// "-nullrhi Game.uproject" gives 1.
				Out.ProjectArgIndex = Out.EngineArgs.size();
			}
			else
			{
				OutError = "unexpected argument \"" + Arg + "\" (one project file only)";
				return false;
			}
		}
		// --help succeeds without a project file and wherever it stands, but an error found
		// earlier in the loop has already returned false.
		if (Out.bHelp)
		{
			return true;
		}
		if (Out.ProjectFile.empty())
		{
			OutError = "no project file given";
			return false;
		}
		return true;
	}
} // namespace StandInEditor
