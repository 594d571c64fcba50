#pragma once

#include "Containers/UnrealString.h"
#include "CoreGlobals.h"
#include "CoreTypes.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "StandIn/CommandLineReading.h"

// What the application knows about itself: which project it runs, and whether it can render.
class CORE_API FApp
{
public:
	FORCEINLINE static const TCHAR* GetProjectName() { return GInternalProjectName; }

	// False in a commandlet unless it runs with -AllowCommandletRendering, and with -nullrhi in any
	// mode; without rendering the engine starts its null RHI. -nullrhi is read on the first call
	// only, as the engine keeps it in a function-local static (each library that calls this keeps
	// its own copy). The stand-in has no dedicated server and no server build.
	FORCEINLINE static bool CanEverRender()
	{
		static const StandIn::FCommandLineReading bHasNullRHIOnCommandline([]() { return FParse::Param(FCommandLine::Get(), TEXT("nullrhi")); });
		return (!IsRunningCommandlet() || IsAllowCommandletRendering()) && !bHasNullRHIOnCommandline.Get();
	}

	// The renderer's name as the platform's RHI selection sets it, e.g. "Vulkan (SM6)". The null
	// RHI sets none, so without a renderer it is empty.
	static CORE_API FString GetGraphicsRHI();
	static CORE_API void SetGraphicsRHI(FString RHIString);
};
