#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

class UDeviceProfile;

// The device profiles the engine knows and the one in force on this machine.
class ENGINE_API UDeviceProfileManager : public UObject
{
	STANDIN_DECLARE_CLASS(UDeviceProfileManager, UObject, ENGINE_API)

public:
	// The one manager, made on first use with the platform's profile active (WindowsEditor in an
	// editor, with a renderer or not).
	static UDeviceProfileManager& Get(bool bFromPostCDOContruct = false);

	UDeviceProfile* GetActiveProfile() const;

private:
	UDeviceProfile* ActiveProfile = nullptr;
};
