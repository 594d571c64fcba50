#pragma once

// Stand-in only: where a text came from, so tests can check the namespace and key a module
// localises its texts under.
#include "Containers/UnrealString.h"

class FText;

namespace StandIn
{
	struct CORE_API FTextAccess
	{
		// The namespace and key of a text made by LOCTEXT or NSLOCTEXT; false for any other text.
		static bool GetLocalization(const FText& Text, FString& OutNamespace, FString& OutKey);
	};
} // namespace StandIn
