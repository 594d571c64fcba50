#include "Misc/SlowTask.h"
#include "StandIn/SlowTaskRecord.h"

#include <mutex>

namespace
{
	std::mutex RecordMutex;
	TArray<StandIn::FSlowTaskRecord> FinishedTasks;

	// Redrawing progress for every frame of a million-record scan would cost more than the scan.
	constexpr std::chrono::milliseconds ReportInterval(100);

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
		StartTime = std::chrono::steady_clock::now();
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
	const auto Now = std::chrono::steady_clock::now();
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

void FSlowTask::MakeDialog(bool bInShowCancelButton, bool /*bAllowInPIE*/)
{
	bShowCancelButton = bInShowCancelButton;
	DialogThreshold = 0.0f;
	if (bEnabled && !bDialogOpen)
	{
		OpenDialog();
	}
}

void FSlowTask::MakeDialogDelayed(float Threshold, bool bInShowCancelButton, bool /*bAllowInPIE*/)
{
	bShowCancelButton = bInShowCancelButton;
	DialogThreshold = Threshold < 0.0f ? 0.0f : Threshold;
}

bool FSlowTask::ShouldCancel() const
{
	return bShowCancelButton && Context.ReceivedUserCancel();
}

void FSlowTask::OpenDialog()
{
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
