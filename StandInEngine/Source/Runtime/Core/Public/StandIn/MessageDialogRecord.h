#pragma once

// Stand-in only: what FMessageDialog was asked to show, for tests and the stand-in editor.
#include "Containers/Array.h"
#include "Misc/MessageDialog.h"

namespace StandIn
{
	struct FShownMessageDialog
	{
		EAppMsgType::Type MessageType;
		FText Message;
	};

	// Every message box opened since the last reset, oldest first.
	CORE_API TArray<FShownMessageDialog> GetShownMessageDialogs();
	CORE_API void ResetShownMessageDialogs();
} // namespace StandIn
