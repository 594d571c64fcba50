#pragma once

#include "CoreTypes.h"

// Set by the launch code when the process runs a commandlet (-run=NAME), before any module loads.
extern CORE_API bool PRIVATE_GIsRunningCommandlet;
// Set by the launch code with commandlet mode, from -AllowCommandletRendering on the command line.
extern CORE_API bool PRIVATE_GAllowCommandletRendering;

// The project's name, the .uproject file's stem; FApp::GetProjectName reads it.
extern CORE_API TCHAR GInternalProjectName[64];

FORCEINLINE bool IsRunningCommandlet()
{
	return PRIVATE_GIsRunningCommandlet;
}

// Whether a commandlet may create a real renderer; FApp::CanEverRender reads it.
FORCEINLINE bool IsAllowCommandletRendering()
{
	return PRIVATE_GAllowCommandletRendering;
}
