/*
 * Writes each log line to standard output as UTF-8 and flags any warning or worse from the watched
 * category.
 */
#include "ConsoleOutputDevice.h"

#include "Containers/StringConv.h"

#include <cstdio>
#include <string>

namespace StandInEditor
{
	void FConsoleOutputDevice::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
	{
		const ELogVerbosity::Type Level = (ELogVerbosity::Type)(Verbosity & ELogVerbosity::VerbosityMask);
		// Lower verbosity values are more severe, so this catches Fatal, Error and Warning but
		// never NoLogging.
		if (Category == WatchedCategory && Level != ELogVerbosity::NoLogging && Level <= ELogVerbosity::Warning)
		{
			bSawWarningOrWorse = true;
		}
		std::string Line = StringConv::Utf16ToUtf8(FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V).GetStdView());
		Line.push_back('\n');
		std::fwrite(Line.data(), 1, Line.size(), stdout);
	}

	void FConsoleOutputDevice::Flush()
	{
		std::fflush(stdout);
	}
} // namespace StandInEditor
