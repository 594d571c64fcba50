/*
 * Recognises and parses the editor command line that runs a commandlet. A -run=NAME switch in any
 * case marks such a line. Parsing then takes the shared options, uses the first argument without a
 * leading '-' as the project, and rejects other "--" options. Everything else, -run= included, is
 * passed on as engine arguments.
 */
#include "CommandletCommandLine.h"

#include "SharedOptions.h"

namespace StandInEditor
{
	namespace
	{
		bool StartsWithRunSwitch(const std::string& Arg)
		{
			// sizeof counts the terminating zero, hence the minus one. Five characters are
			// compared after folding ASCII upper case, so -RUN=Cook matches.
			static constexpr char Prefix[] = "-run=";
			if (Arg.size() < sizeof(Prefix) - 1)
			{
				return false;
			}
			for (size_t Index = 0; Index < sizeof(Prefix) - 1; ++Index)
			{
				const char Char = Arg[Index] >= 'A' && Arg[Index] <= 'Z' ? char(Arg[Index] - 'A' + 'a') : Arg[Index];
				if (Char != Prefix[Index])
				{
					return false;
				}
			}
			return true;
		}

		std::string Trimmed(const std::string& Text)
		{
			const size_t First = Text.find_first_not_of(" \t\r\n");
			const size_t Last = Text.find_last_not_of(" \t\r\n");
			return First == std::string::npos ? std::string() : Text.substr(First, Last - First + 1);
		}

	} // namespace

	bool IsCommandletCommandLine(const std::vector<std::string>& Args)
	{
		for (const std::string& Arg : Args)
		{
			if (StartsWithRunSwitch(Arg))
			{
				return true;
			}
		}
		return false;
	}

	bool ParseCommandletCommandLine(const std::vector<std::string>& Args, FLaunchCommandLine& Out, std::string& OutError)
	{
		Out = FLaunchCommandLine();
		Out.bCommandlet = true;
		bool bNameFound = false;
		for (size_t Index = 0; Index < Args.size(); ++Index)
		{
			const std::string& Arg = Args[Index];
			if (const ESharedOption Shared = TakeSharedOption(Args, Index, Out.Now, Out.Verbosities, OutError); Shared != ESharedOption::NotShared)
			{
				if (Shared == ESharedOption::Malformed)
				{
					return false;
				}
			}
			else if (Arg.rfind("--", 0) == 0)
			{
				// The editor's actions and other options have no meaning while a commandlet runs.
				OutError = "\"" + Arg + "\" cannot be used with -run= (a commandlet takes only --now and --log-verbosity besides its own arguments)";
				return false;
			}
			else if (Out.ProjectFile.empty() && !Arg.empty() && Arg[0] != '-')
			{
				Out.ProjectFile = Arg;
				Out.ProjectArgIndex = Out.EngineArgs.size();
			}
			else
			{
				// Only the first -run= names the commandlet, trimmed after its five prefix
				// characters. Every -run= is still passed on.
				if (!bNameFound && StartsWithRunSwitch(Arg))
				{
					Out.CommandletName = Trimmed(Arg.substr(5));
					bNameFound = true;
				}
				Out.EngineArgs.push_back(Arg);
			}
		}
		if (Out.ProjectFile.empty())
		{
			OutError = "no project file given";
			return false;
		}
		if (!bNameFound)
		{
			OutError = "no -run=NAME given";
			return false;
		}
		return true;
	}
} // namespace StandInEditor
