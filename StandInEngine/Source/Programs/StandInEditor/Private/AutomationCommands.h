#pragma once

#include <string>
#include <vector>

namespace StandInEditor
{
	// One step of an -ExecCmds value, in the order given.
	struct FExecStep
	{
		enum class EKind
		{
			RunTests,
			Quit,
		};
		EKind Kind;
		// RunTests: '+'-separated parts, each matched as a substring of a test's full name.
		std::string Filter;
	};

	// "-ExecCmds=CMDS", the switch's name in any case, as the engine reads switches; false for
	// anything else.
	bool TakeExecCmdsSwitch(const std::string& Arg, std::string& OutValue);

	// The engine splits the value at ',' into console commands; "Automation" splits its argument at
	// ';' into "RunTests <filter>" (or "RunTest") and "Quit", and "Quit" is a command of its own too.
	// False with one line in OutError for anything else.
	bool ParseExecCmds(const std::string& Value, std::vector<FExecStep>& OutSteps, std::string& OutError);

	// Runs the steps in the running editor, logging what the engine's automation controller logs.
	// False when a test failed or a filter matched no test.
	bool RunExecCmds(const std::vector<FExecStep>& Steps);
} // namespace StandInEditor
