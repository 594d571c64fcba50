#pragma once

#include "CoreMinimal.h"
#include "Engine/TextureLODSettings.h"

// One device's settings: its texture groups among them.
class ENGINE_API UDeviceProfile : public UTextureLODSettings
{
	STANDIN_DECLARE_CLASS(UDeviceProfile, UTextureLODSettings, ENGINE_API)

public:
	// The texture settings in force for this profile (the profile itself).
	UTextureLODSettings* GetTextureLODSettings() const;
};
