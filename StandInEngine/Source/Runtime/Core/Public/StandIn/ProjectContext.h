#pragma once

// Stand-in only: which project the process has open. The engine learns this from its command line;
// tests and the stand-in editor set it here.
#include "Containers/UnrealString.h"

namespace StandIn
{
	// The project folder, absolute or relative to the launch directory (empty for the launch
	// directory itself). FPaths::ProjectDir() then gives it relative to the binaries folder, as the
	// engine does.
	CORE_API void SetProjectDir(const FString& ProjectDir);
	// The project's name, as FApp::GetProjectName returns it: the .uproject file's stem.
	CORE_API void SetProjectName(const FString& ProjectName);
} // namespace StandIn
