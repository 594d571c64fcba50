#pragma once

#include "CoreMinimal.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Modules/ModuleInterface.h"

// The module that owns the asset registry; load it by name ("AssetRegistry") to reach it.
class ASSETREGISTRY_API FAssetRegistryModule : public IModuleInterface
{
public:
	virtual IAssetRegistry& Get() const;
};
