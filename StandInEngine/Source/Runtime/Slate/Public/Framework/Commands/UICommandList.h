#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UIAction.h"

namespace StandIn
{
	struct FSlateInspector;
}

// The actions bound to UI commands for one part of the editor. Menu entries added with a plain
// FUIAction need none; the list then only travels with the entries.
class SLATE_API FUICommandList : public TSharedFromThis<FUICommandList>
{
private:
	friend struct StandIn::FSlateInspector;

	// Command name to the action mapped to it.
	TMap<FName, FUIAction> UICommandBindingMap;
};
