#pragma once

#include "Internationalization/Text.h"
#include "Misc/FeedbackContext.h"

#include <chrono>

// An amount of work split into frames, with a dialog that can open at once or after a delay.
struct CORE_API FSlowTask
{
	float TotalAmountOfWork = 0.0f;
	float CompletedWork = 0.0f;
	float CurrentFrameScope = 0.0f;
	FText DefaultMessage;
	FText FrameMessage;

	FSlowTask(float InAmountOfWork, const FText& InDefaultMessage = FText(), bool bInEnabled = true, FFeedbackContext& InContext = *GWarn);
	~FSlowTask();
	FSlowTask(const FSlowTask&) = delete;
	FSlowTask& operator=(const FSlowTask&) = delete;

	void Initialize();
	void Destroy();
	void EnterProgressFrame(float ExpectedWorkThisFrame = 1.f, const FText& Text = FText());
	void MakeDialogDelayed(float Threshold, bool bShowCancelButton = false, bool bAllowInPIE = false);

	// Stand-in: for the record of slow tasks that tests read.

private:
	void OpenDialog();
	void ReportProgress();

	FFeedbackContext& Context;
	bool bEnabled;
	bool bInitialized = false;
	bool bDialogOpen = false;
	bool bShowCancelButton = false;
	float DialogThreshold = -1.0f;
	int32 NumFramesEntered = 0;
	std::chrono::steady_clock::time_point StartTime;
	std::chrono::steady_clock::time_point LastReport;
};
