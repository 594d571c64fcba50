#include "Misc/MessageDialog.h"

#include "StandIn/MessageDialogRecord.h"

#include <mutex>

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
} // namespace

EAppReturnType::Type FMessageDialog::Open(EAppMsgType::Type MessageType, const FText& Message)
{
	std::lock_guard<std::mutex> Lock(ShownMutex());
	Shown().Add({MessageType, Message, StandIn::GetLogLineCount()});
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
