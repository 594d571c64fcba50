/*
 * Builds the command lines the engine sees from a parsed launch: the text FCommandLine holds and
 * the parameters a commandlet's Main gets, both joined by JoinEngineArgs.
 */
#include "EngineCommandLine.h"

#include "SharedOptions.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace StandInEditor
{
	namespace
	{
		std::string JoinEngineArgs(const std::vector<std::string>& Args)
		{
			std::string Line;
			for (const std::string& Arg : Args)
			{
				// Addresses are compared, not values, so only the first element goes without a
				// leading space, even when equal arguments repeat.
				if (&Arg != &Args.front())
				{
					Line += ' ';
				}
				if (Arg.find(' ') == std::string::npos)
				{
					Line += Arg;
					continue;
				}
				const size_t Equals = Arg.find('=');
				// For -Out=My Dir the quote opens after '=', giving -Out="My Dir"; otherwise
				// QuoteAt is 0 and the whole argument is quoted.
				const size_t QuoteAt = !Arg.empty() && Arg[0] == '-' && Equals != std::string::npos ? Equals + 1 : 0;
				Line.append(Arg, 0, QuoteAt);
				Line += '"';
				Line.append(Arg, QuoteAt, std::string::npos);
				Line += '"';
			}
			return Line;
		}
	} // namespace

	bool IsEngineSwitch(const std::string& Arg)
	{
		static const char* const Switches[] = {"-AllowCommandletRendering", "-nullrhi",         "-unattended",        "-warp",
		                                       "-AllowSoftwareRendering",   "-AllowCPUDevices", "-NoTextureStreaming"};
		static const std::string WithValue = "-asynctexturecompilation=";
		// The prefix form counts only with a value after '=', since the argument must be longer
		// than the prefix.
		return std::any_of(std::begin(Switches), std::end(Switches), [&Arg](const char* Switch) { return SameWord(Arg, Switch); }) ||
		       (Arg.size() > WithValue.size() && SameWord(Arg.substr(0, WithValue.size()), WithValue));
	}

	std::string EngineCommandLine(const FLaunchCommandLine& CommandLine)
	{
		if (!CommandLine.bCommandlet)
		{
			return JoinEngineArgs(CommandLine.EngineArgs);
		}
		std::vector<std::string> Args = CommandLine.EngineArgs;
		// ProjectArgIndex must not exceed EngineArgs' size; the project goes back where it stood.
		Args.insert(Args.begin() + (std::ptrdiff_t)CommandLine.ProjectArgIndex, CommandLine.ProjectFile);
		// The launcher starts the line with a space before the first argument.
		std::string Line(1, ' ');
		Line += JoinEngineArgs(Args);
		return Line;
	}

	std::string CommandletParams(const FLaunchCommandLine& CommandLine)
	{
		return JoinEngineArgs(CommandLine.EngineArgs);
	}
} // namespace StandInEditor
