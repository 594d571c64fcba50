#include "CoreGlobals.h"

#include "StandIn/ProjectContext.h"

bool PRIVATE_GIsRunningCommandlet = false;
bool PRIVATE_GAllowCommandletRendering = false;
TCHAR GInternalProjectName[64] = {};

void StandIn::SetProjectName(const FString& ProjectName)
{
	// The engine's buffer holds 63 characters and the terminator; a longer name is cut there.
	constexpr int32 Capacity = (int32)(sizeof(GInternalProjectName) / sizeof(GInternalProjectName[0]));
	const int32 Count = ProjectName.Len() < Capacity - 1 ? ProjectName.Len() : Capacity - 1;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		GInternalProjectName[Index] = ProjectName[Index];
	}
	GInternalProjectName[Count] = 0;
}
