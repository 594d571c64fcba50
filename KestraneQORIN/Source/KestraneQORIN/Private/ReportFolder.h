#pragma once

#include "CoreMinimal.h"
#include "Misc/Paths.h"

namespace KestraneQORIN
{
	// Saved/KestraneQORIN/ of the open project: where full reports and their exports are saved.
	inline FString ReportFolder()
	{
		return FPaths::ProjectSavedDir() / TEXT("KestraneQORIN");
	}
} // namespace KestraneQORIN
