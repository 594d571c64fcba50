#pragma once

#include "HAL/Platform.h"

// The platform's process services. The stand-in has only what its own file layer and paths call.
struct FGenericPlatformProcess
{
	// The folder of the running executable, ending in '/': the engine's Engine/Binaries/<Platform>/,
	// against which every relative path is resolved.
	static CORE_API const TCHAR* BaseDir();
};
