#pragma once

// Stand-in only: which plugins exist and where. The engine finds them by scanning its and the
// project's Plugins folders; tests and the stand-in editor say so here instead.
#include "CoreMinimal.h"

namespace StandIn
{
	// From now on FindPlugin(Name) finds a plugin whose base folder is BaseDir (replacing one of
	// the same name).
	PROJECTS_API void RegisterPlugin(const FString& Name, const FString& BaseDir);
	// From now on FindPlugin(Name) finds nothing.
	PROJECTS_API void UnregisterPlugin(const FString& Name);
} // namespace StandIn
