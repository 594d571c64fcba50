#pragma once

// Stand-in only: the bottom of the platform file chain, over the host's file system.
#include "GenericPlatform/GenericPlatformFile.h"

namespace StandIn
{
	CORE_API IPlatformFile& GetPhysicalPlatformFile();
}
