#pragma once

// Stand-in only: which extenders an extensibility manager holds, for tests and the stand-in editor.
#include "Toolkits/AssetEditorToolkit.h"

namespace StandIn
{
	struct FExtensibilityManagerInspector
	{
		// In the order they were added.
		static const TArray<TSharedPtr<FExtender>>& GetExtenders(const FExtensibilityManager& Manager) { return Manager.Extenders; }
	};
} // namespace StandIn
