#pragma once

#include "Internationalization/Text.h"
#include "Misc/OutputDevice.h"

struct FSlowTask;

// Where slow tasks report: the editor shows their dialog and progress through it.
class CORE_API FFeedbackContext : public FOutputDevice
{
public:
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

	// A slow task's dialog opens; no dialog is open before this.
	virtual void StartSlowTask(const FText& Task, bool bShowCancelButton = false);
	virtual void FinalizeSlowTask();
	// Progress of the outermost task with a dialog, 0 to 1.
	virtual void ProgressReported(const float TotalProgressInterp, FText DisplayMessage);
};

// The feedback context of the process; the stand-in's default shows nothing.
extern CORE_API FFeedbackContext* GWarn;
