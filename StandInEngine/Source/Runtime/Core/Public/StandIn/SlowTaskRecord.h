#pragma once

// Stand-in only: what every slow task did, for tests.
#include "Containers/Array.h"
#include "Internationalization/Text.h"

namespace StandIn
{
	struct FSlowTaskRecord
	{
		float TotalAmountOfWork = 0.0f;
		FText DefaultMessage;
		int32 NumFramesEntered = 0;
		float CompletedWork = 0.0f;
		// MakeDialogDelayed's threshold in seconds; -1 when no delayed dialog was asked for.
		float DialogThreshold = -1.0f;
		bool bImmediateDialog = false;
		bool bDialogOpened = false;
		bool bShowCancelButton = false;
	};

	// Every slow task that ended since the last reset, in the order they ended.
	CORE_API TArray<FSlowTaskRecord> GetFinishedSlowTasks();
	CORE_API void ResetSlowTaskRecords();
} // namespace StandIn
