#include "CommandletCommandLine.h"

#include "Containers/StringConv.h"
#include "Logging/LogVerbosity.h"

namespace StandInEditor
{
	namespace
	{
		bool StartsWithRunSwitch(const std::string& Arg)
		{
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

		// "--name value" or "--name=value"; false when the value is missing.
		bool TakeValue(const std::vector<std::string>& Args, size_t& Index, const std::string& Name, std::string& OutValue)
		{
			const std::string& Arg = Args[Index];
			if (Arg.size() > Name.size() && Arg.compare(0, Name.size() + 1, Name + "=") == 0)
			{
				OutValue = Arg.substr(Name.size() + 1);
				return true;
			}
			if (Arg != Name || Index + 1 >= Args.size())
			{
				return false;
			}
			OutValue = Args[++Index];
			return true;
		}

		bool IsOption(const std::string& Arg, const std::string& Name)
		{
			return Arg == Name || Arg.compare(0, Name.size() + 1, Name + "=") == 0;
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

	bool ParseCommandletCommandLine(const std::vector<std::string>& Args, FCommandletCommandLine& Out, std::string& OutError)
	{
		Out = FCommandletCommandLine();
		bool bNameFound = false;
		for (size_t Index = 0; Index < Args.size(); ++Index)
		{
			const std::string& Arg = Args[Index];
			std::string Value;
			if (IsOption(Arg, "--now"))
			{
				if (!TakeValue(Args, Index, "--now", Value))
				{
					OutError = "--now needs a time, as 2026.03.14-15.09.26 or 2026-03-14T15:09:26";
					return false;
				}
				Out.Now = Value;
			}
			else if (IsOption(Arg, "--log-verbosity"))
			{
				if (!TakeValue(Args, Index, "--log-verbosity", Value))
				{
					OutError = "--log-verbosity needs [CATEGORY=]VERBOSITY";
					return false;
				}
				const size_t Equals = Value.find('=');
				const std::string Category = Equals == std::string::npos ? "LogKestraneQORIN" : Value.substr(0, Equals);
				const std::string Verbosity = Equals == std::string::npos ? Value : Value.substr(Equals + 1);
				ELogVerbosity::Type Parsed;
				if (Category.empty() || !ParseLogVerbosityFromString(FUTF8ToTCHAR(Verbosity.c_str()).Get(), Parsed))
				{
					OutError = "--log-verbosity: unknown verbosity \"" + Verbosity + "\" (NoLogging, Fatal, Error, Warning, Display, Log, Verbose, VeryVerbose)";
					return false;
				}
				Out.Verbosities.emplace_back(Category, Verbosity);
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
			}
			else
			{
				if (!bNameFound && StartsWithRunSwitch(Arg))
				{
					Out.CommandletName = Trimmed(Arg.substr(5));
					bNameFound = true;
				}
				Out.CommandletArgs.push_back(Arg);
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

	std::string JoinCommandletArgs(const std::vector<std::string>& Args)
	{
		std::string Line;
		for (const std::string& Arg : Args)
		{
			if (!Line.empty())
			{
				Line += ' ';
			}
			if (Arg.find_first_of(" \t") == std::string::npos)
			{
				Line += Arg;
				continue;
			}
			const size_t Equals = Arg.find('=');
			if (!Arg.empty() && Arg[0] == '-' && Equals != std::string::npos)
			{
				Line.append(Arg, 0, Equals + 1);
				Line += '"';
				Line.append(Arg, Equals + 1, std::string::npos);
				Line += '"';
			}
			else
			{
				Line += '"';
				Line += Arg;
				Line += '"';
			}
		}
		return Line;
	}
} // namespace StandInEditor
