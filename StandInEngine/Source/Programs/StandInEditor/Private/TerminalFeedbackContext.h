#pragma once

#include "CoreMinimal.h"
#include "Misc/FeedbackContext.h"

namespace StandInEditor
{
	// Draws a slow task's progress as one line on standard error, redrawn in place, when standard
	// error is a terminal; draws nothing otherwise, so piped output stays exactly the log.
	class FTerminalFeedbackContext : public FFeedbackContext
	{
	public:
		FTerminalFeedbackContext();
		virtual void StartSlowTask(const FText& Task, bool bShowCancelButton = false) override;
		virtual void FinalizeSlowTask() override;
		virtual void ProgressReported(const float TotalProgressInterp, FText DisplayMessage) override;

	private:
		bool bIsTerminal;
		bool bLineShown = false;
	};
} // namespace StandInEditor
