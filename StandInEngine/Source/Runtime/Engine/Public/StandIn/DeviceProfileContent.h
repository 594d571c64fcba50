#pragma once

// Stand-in only: the project's own texture group settings, as its DefaultDeviceProfiles.ini would
// give them; every other group keeps the engine's defaults.
#include "CoreMinimal.h"
#include "Engine/TextureLODSettings.h"

namespace StandIn
{
	struct ENGINE_API FDeviceProfileContent
	{
		// The active profile's settings of the group.
		static FTextureLODGroup GetTextureLODGroup(TextureGroup Group);
		// Replaces the active profile's settings of Settings.Group.
		static void SetTextureLODGroup(const FTextureLODGroup& Settings);
		// Every group back to the engine's defaults.
		static void ResetTextureLODGroups();
	};
} // namespace StandIn
