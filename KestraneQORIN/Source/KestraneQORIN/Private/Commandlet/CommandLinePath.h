#pragma once

#include "CoreMinimal.h"
#include "Misc/Paths.h"

namespace KestraneQORIN
{
	// A path the command line gives, made full: a relative one is in the project folder, as the
	// README promises for every file option, whatever the process's working folder.
	inline FString MakeCommandLinePathFull(const FString& GivenPath)
	{
		return FPaths::ConvertRelativePathToFull(FPaths::IsRelative(GivenPath) ? FPaths::ProjectDir() / GivenPath : GivenPath);
	}
} // namespace KestraneQORIN
