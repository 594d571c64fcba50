#include "Misc/SlowTask.h"

#include "CoreGlobals.h"
#include "StandIn/SlowTaskRecord.h"

#include <ctime>
#include <mutex>

namespace
{
	std::mutex RecordMutex;
	TArray<StandIn::FSlowTaskRecord> FinishedTasks;

	// Redrawing progress for every frame of a million-record scan would cost more than the scan.
	constexpr std::chrono::milliseconds ReportInterval(100);

	// Every frame asks the time. The coarse clock is ample for a one-second threshold and a tenth of
	// a second between reports, and reading it does not stall the processor as the precise one
	// does, which on a million-frame scan cost more than the scan's own work.
	std::chrono::steady_clock::time_point CoarseNow()
	{
		timespec Time{};
		clock_gettime(CLOCK_MONOTONIC_COARSE, &Time);
		return std::chrono::steady_clock::time_point(
		    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::seconds(Time.tv_sec) + std::chrono::nanoseconds(Time.tv_nsec)));
	}

	FFeedbackContext& DefaultFeedbackContext()
	{
		static FFeedbackContext Context;
		return Context;
	}
} // namespace

FFeedbackContext* GWarn = &DefaultFeedbackContext();

void FFeedbackContext::Serialize(const TCHAR* /*V*/, ELogVerbosity::Type /*Verbosity*/, const FName& /*Category*/)
{
}

void FFeedbackContext::StartSlowTask(const FText& /*Task*/, bool /*bShowCancelButton*/)
{
}

void FFeedbackContext::FinalizeSlowTask()
{
}

void FFeedbackContext::ProgressReported(const float /*TotalProgressInterp*/, FText /*DisplayMessage*/)
{
}

FSlowTask::FSlowTask(float InAmountOfWork, const FText& InDefaultMessage, bool bInEnabled, FFeedbackContext& InContext)
    : TotalAmountOfWork(InAmountOfWork)
    , DefaultMessage(InDefaultMessage)
    , Context(InContext)
    , bEnabled(bInEnabled)
{
}

FSlowTask::~FSlowTask()
{
	Destroy();
}

void FSlowTask::Initialize()
{
	if (!bInitialized)
	{
		bInitialized = true;
		StartTime = CoarseNow();
		LastReport = StartTime;
	}
}

void FSlowTask::Destroy()
{
	if (!bInitialized)
	{
		return;
	}
	bInitialized = false;
	if (bDialogOpen)
	{
		Context.FinalizeSlowTask();
	}
	StandIn::FSlowTaskRecord Record;
	Record.TotalAmountOfWork = TotalAmountOfWork;
	Record.DefaultMessage = DefaultMessage;
	Record.NumFramesEntered = NumFramesEntered;
	Record.CompletedWork = CompletedWork + CurrentFrameScope;
	Record.DialogThreshold = DialogThreshold;
	Record.bImmediateDialog = DialogThreshold == 0.0f;
	Record.bDialogOpened = bDialogOpen;
	Record.bShowCancelButton = bShowCancelButton;
	bDialogOpen = false;
	std::lock_guard<std::mutex> Lock(RecordMutex);
	FinishedTasks.Add(Record);
}

void FSlowTask::EnterProgressFrame(float ExpectedWorkThisFrame, const FText& Text)
{
	// The previous frame is done when the next one starts.
	CompletedWork += CurrentFrameScope;
	CurrentFrameScope = ExpectedWorkThisFrame;
	FrameMessage = Text;
	++NumFramesEntered;
	if (!bEnabled)
	{
		return;
	}
	const auto Now = CoarseNow();
	if (!bDialogOpen && DialogThreshold >= 0.0f && std::chrono::duration<float>(Now - StartTime).count() >= DialogThreshold)
	{
		OpenDialog();
	}
	if (bDialogOpen && Now - LastReport >= ReportInterval)
	{
		LastReport = Now;
		ReportProgress();
	}
}

void FSlowTask::MakeDialogDelayed(float Threshold, bool bInShowCancelButton, bool /*bAllowInPIE*/)
{
	bShowCancelButton = bInShowCancelButton;
	DialogThreshold = Threshold < 0.0f ? 0.0f : Threshold;
}

void FSlowTask::OpenDialog()
{
	// A commandlet has no window to show a dialog in; the work is still counted.
	if (IsRunningCommandlet())
	{
		return;
	}
	bDialogOpen = true;
	Context.StartSlowTask(DefaultMessage, bShowCancelButton);
	ReportProgress();
}

void FSlowTask::ReportProgress()
{
	const float Fraction = TotalAmountOfWork > 0.0f ? CompletedWork / TotalAmountOfWork : 1.0f;
	Context.ProgressReported(Fraction > 1.0f ? 1.0f : Fraction, FrameMessage.IsEmpty() ? DefaultMessage : FrameMessage);
}

TArray<StandIn::FSlowTaskRecord> StandIn::GetFinishedSlowTasks()
{
	std::lock_guard<std::mutex> Lock(RecordMutex);
	return FinishedTasks;
}

void StandIn::ResetSlowTaskRecords()
{
	std::lock_guard<std::mutex> Lock(RecordMutex);
	FinishedTasks.Empty();
}
