#pragma once

#include "CoreMinimal.h"
#include "Framework/MultiBox/MultiBoxExtender.h"

namespace StandIn
{
	struct FExtensibilityManagerInspector;
}

// Collects the extenders other modules register for one menu or toolbar of an editor, which the
// editor applies each time it builds that menu or toolbar.
class UNREALED_API FExtensibilityManager
{
public:
	virtual ~FExtensibilityManager() = default;

	// Defined here, as in the engine, which exports neither.
	virtual void AddExtender(TSharedPtr<FExtender> Extender) { Extenders.AddUnique(Extender); }
	virtual void RemoveExtender(TSharedPtr<FExtender> Extender) { Extenders.Remove(Extender); }
	// All registered extenders as one.
	virtual TSharedPtr<FExtender> GetAllExtenders();

private:
	friend struct StandIn::FExtensibilityManagerInspector;

	TArray<TSharedPtr<FExtender>> Extenders;
};

// An editor whose menus others may extend.
class IHasMenuExtensibility
{
public:
	virtual ~IHasMenuExtensibility() = default;
	virtual TSharedPtr<FExtensibilityManager> GetMenuExtensibilityManager() = 0;
};

// An editor whose toolbars others may extend.
class IHasToolBarExtensibility
{
public:
	virtual ~IHasToolBarExtensibility() = default;
	virtual TSharedPtr<FExtensibilityManager> GetToolBarExtensibilityManager() = 0;
};
