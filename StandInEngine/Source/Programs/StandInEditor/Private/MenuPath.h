#pragma once

#include "CoreMinimal.h"
#include "StandIn/MultiBoxInspection.h"

#include <string>
#include <vector>

namespace StandInEditor
{
	// "Window/Load Layout/Default Editor Layout" as its labels.
	std::vector<std::string> SplitMenuPath(const std::string& Path);

	// Walks the box by labels, opening every menu on the way as the user would, and returns the
	// entry the last label names. Null with OutError saying which label was not found where.
	// The boxes opened on the way are kept in OutOpened so the entry stays alive.
	const StandIn::FMultiBlock* FindMenuEntry(const TSharedRef<const StandIn::FMultiBox>& Root, const std::string& Path, TArray<TSharedPtr<const StandIn::FMultiBox>>& OutOpened,
	                                          std::string& OutError);
} // namespace StandInEditor
