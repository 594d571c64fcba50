/*
 * Parses the command-line options that both of the editor's modes accept. TakeSharedOption is
 * handed one argument at a time. It uses IsOption to spot --now and --log-verbosity, whether
 * spaced or written with '=', and TakeValue to fetch the value. When the value is a separate
 * argument, TakeValue moves Index past it. Results build up in the caller's Now and Verbosities,
 * so a repeated --now replaces the earlier time and each --log-verbosity adds one entry.
 */
#include "SharedOptions.h"

#include "Containers/StringConv.h"
#include "Logging/LogVerbosity.h"

#include <algorithm>
#include <cctype>

namespace StandInEditor
{
	bool TakeValue(const std::vector<std::string>& Args, size_t& Index, const std::string& Name, std::string& OutValue)
	{
		const std::string& Arg = Args[Index];
		// The size test keeps the compare inside Arg. "--now=" gives an empty value, while a bare
		// "--now" falls through and takes the next argument instead.
		if (Arg.size() > Name.size() && Arg.compare(0, Name.size() + 1, Name + "=") == 0)
		{
			OutValue = Arg.substr(Name.size() + 1);
			return true;
		}
		if (Index + 1 >= Args.size())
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

	bool SameWord(std::string_view A, std::string_view B)
	{
		// The cast to unsigned char keeps std::tolower defined for bytes above 127. Lengths must
		// match first, so "log" and "LogX" differ.
		return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) { return std::tolower((unsigned char)X) == std::tolower((unsigned char)Y); });
	}

	ESharedOption TakeSharedOption(const std::vector<std::string>& Args, size_t& Index, std::optional<std::string>& Now,
	                               std::vector<std::pair<std::string, std::string>>& Verbosities, std::string& OutError)
	{
		const std::string& Arg = Args[Index];
		std::string Value;
		if (IsOption(Arg, "--now"))
		{
			if (!TakeValue(Args, Index, "--now", Value))
			{
				OutError = "--now needs a time, as 2026.03.14-15.09.26 or 2026-03-14T15:09:26";
				return ESharedOption::Malformed;
			}
			Now = Value;
			return ESharedOption::Taken;
		}
		if (!IsOption(Arg, "--log-verbosity"))
		{
			return ESharedOption::NotShared;
		}
		if (!TakeValue(Args, Index, "--log-verbosity", Value))
		{
			OutError = "--log-verbosity needs [CATEGORY=]VERBOSITY";
			return ESharedOption::Malformed;
		}
		// "LogFoo=Verbose" splits into category "LogFoo" and verbosity "Verbose"; a value with no
		// '=' is all verbosity.
		const size_t Equals = Value.find('=');
		// No category means the configured one, chosen when the run applies it.
		const std::string Category = Equals == std::string::npos ? std::string() : Value.substr(0, Equals);
		const std::string Verbosity = Equals == std::string::npos ? Value : Value.substr(Equals + 1);
		ELogVerbosity::Type Parsed;
		// Equals == 0, as in "=Verbose", names an empty category and is refused.
		if (Equals == 0 || !ParseLogVerbosityFromString(FUTF8ToTCHAR(Verbosity.c_str()).Get(), Parsed))
		{
			OutError = "--log-verbosity: unknown verbosity \"" + Verbosity + "\" (NoLogging, Fatal, Error, Warning, Display, Log, Verbose, VeryVerbose)";
			return ESharedOption::Malformed;
		}
		// The verbosity is kept as written, not as the parsed value; it is only checked here.
		Verbosities.emplace_back(Category, Verbosity);
		return ESharedOption::Taken;
	}
} // namespace StandInEditor
