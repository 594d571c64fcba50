#include "TerminalFeedbackContext.h"

#include "Containers/StringConv.h"

#include <cstdio>
#include <unistd.h>

namespace StandInEditor
{
	FTerminalFeedbackContext::FTerminalFeedbackContext()
	    : bIsTerminal(isatty(STDERR_FILENO) != 0)
	{
	}

	void FTerminalFeedbackContext::StartSlowTask(const FText& /*Task*/, bool /*bShowCancelButton*/)
	{
		bLineShown = false;
	}

	void FTerminalFeedbackContext::ProgressReported(const float TotalProgressInterp, FText DisplayMessage)
	{
		if (!bIsTerminal)
		{
			return;
		}
		// Log lines on standard output and this line share the terminal: start clean each time.
		std::fflush(stdout);
		const std::string Message = StringConv::Utf16ToUtf8(DisplayMessage.ToString().GetStdView());
		std::fprintf(stderr, "\r\033[K%s %3d%%", Message.c_str(), (int)(TotalProgressInterp * 100.0f));
		std::fflush(stderr);
		bLineShown = true;
	}

	void FTerminalFeedbackContext::FinalizeSlowTask()
	{
		if (bIsTerminal && bLineShown)
		{
			std::fputs("\r\033[K", stderr);
			std::fflush(stderr);
		}
		bLineShown = false;
	}
} // namespace StandInEditor
