#pragma once

// Stand-in only: what FMessageDialog was asked to show, for tests and the stand-in editor.
#include "Containers/Array.h"
#include "Misc/MessageDialog.h"

#include <functional>

namespace StandIn
{
	struct FShownMessageDialog
	{
		EAppMsgType::Type MessageType;
		FText Message;
		// How many log lines GLog had been handed when the box opened (GetLogLineCount then), so a
		// test can tell a box shown before some line from one shown after it.
		int64 LogLinesBefore = 0;
	};

	// How many log lines GLog has been handed in this process, whichever devices it has.
	CORE_API int64 GetLogLineCount();

	// Every message box opened since the last reset, oldest first.
	CORE_API TArray<FShownMessageDialog> GetShownMessageDialogs();
	CORE_API void ResetShownMessageDialogs();

	// Called with each box as it opens, before it is answered and its closing is logged: where a
	// window would show it (the stand-in editor prints it). Null shows nothing.
	CORE_API void SetMessageDialogPresenter(std::function<void(const FShownMessageDialog& Dialog)> Presenter);
} // namespace StandIn
