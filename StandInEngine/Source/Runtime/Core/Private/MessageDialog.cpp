/*
 * Keeps a mutex-guarded record of every box opened through FMessageDialog::Open, passes each box
 * to an optional presenter callback, and answers it Ok without waiting. GetShownMessageDialogs
 * returns a copy of the record, ResetShownMessageDialogs empties it, and SetMessageDialogPresenter
 * replaces the callback, all under the same mutex.
 */
#include "Misc/MessageDialog.h"

#include "Logging/LogMacros.h"
#include "StandIn/MessageDialogRecord.h"

#include <mutex>

DEFINE_LOG_CATEGORY_STATIC(LogDialogs, Log, All);

namespace
{
	std::mutex& ShownMutex()
	{
		static std::mutex Mutex;
		return Mutex;
	}

	TArray<StandIn::FShownMessageDialog>& Shown()
	{
		static TArray<StandIn::FShownMessageDialog> Dialogs;
		return Dialogs;
	}

	std::function<void(const StandIn::FShownMessageDialog&)>& Presenter()
	{
		static std::function<void(const StandIn::FShownMessageDialog&)> Function;
		return Function;
	}
} // namespace

EAppReturnType::Type FMessageDialog::Open(EAppMsgType::Type MessageType, const FText& Message)
{
	const StandIn::FShownMessageDialog Dialog{MessageType, Message, StandIn::GetLogLineCount()};
	// The presenter is copied under the lock and called after the lock is released. A presenter
	// can therefore read or reset the record, or install another presenter, without deadlocking on
	// the non-recursive mutex.
	std::function<void(const StandIn::FShownMessageDialog&)> Present;
	{
		std::lock_guard<std::mutex> Lock(ShownMutex());
		Shown().Add(Dialog);
		Present = Presenter();
	}
	if (Present)
	{
		Present(Dialog);
	}
	// Every box is answered Ok at once; the engine names the default title of a box given none.
	UE_LOG(LogDialogs, Log, TEXT("Message dialog closed, result: %s, title: %s, text: %s"), TEXT("Ok"), TEXT("Message"), *Message.ToString());
	return EAppReturnType::Ok;
}

TArray<StandIn::FShownMessageDialog> StandIn::GetShownMessageDialogs()
{
	std::lock_guard<std::mutex> Lock(ShownMutex());
	return Shown();
}

void StandIn::ResetShownMessageDialogs()
{
	std::lock_guard<std::mutex> Lock(ShownMutex());
	Shown().Empty();
}

void StandIn::SetMessageDialogPresenter(std::function<void(const FShownMessageDialog& Dialog)> Function)
{
	std::lock_guard<std::mutex> Lock(ShownMutex());
	Presenter() = std::move(Function);
}
