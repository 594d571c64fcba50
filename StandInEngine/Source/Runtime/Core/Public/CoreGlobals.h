#pragma once

#include "CoreTypes.h"

class UClass;

// Set by the launch code when the process runs a commandlet (-run=NAME), before any module loads.
extern CORE_API bool PRIVATE_GIsRunningCommandlet;
// The class of the commandlet being run, or null.
extern CORE_API UClass* PRIVATE_GRunningCommandletClass;

// The project's name, the .uproject file's stem; FApp::GetProjectName reads it.
extern CORE_API TCHAR GInternalProjectName[64];

FORCEINLINE bool IsRunningCommandlet()
{
	return PRIVATE_GIsRunningCommandlet;
}

FORCEINLINE UClass* GetRunningCommandletClass()
{
	return PRIVATE_GRunningCommandletClass;
}
