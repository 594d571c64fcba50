#pragma once

// Stand-in only: finding a log category by name, as the engine's console command "Log <Category>
// <Verbosity>" does. Tests and the stand-in editor use it to change a plugin's private category.
#include "Logging/LogCategory.h"

namespace StandIn
{
	CORE_API FLogCategoryBase* FindLogCategory(const FName& CategoryName);
}
