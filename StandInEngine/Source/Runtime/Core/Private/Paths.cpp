#include "Misc/Paths.h"

#include "StandIn/ProjectContext.h"

namespace
{
	FString GProjectDir;
	FString GProjectSavedDir = TEXT("Saved/");
} // namespace

FString FPaths::ProjectDir()
{
	return GProjectDir;
}

const FString& FPaths::ProjectSavedDir()
{
	return GProjectSavedDir;
}

void StandIn::SetProjectDir(const FString& ProjectDir)
{
	GProjectDir = ProjectDir;
	if (!GProjectDir.IsEmpty() && !GProjectDir.EndsWith(TEXT("/")))
	{
		GProjectDir += TEXT("/");
	}
	GProjectSavedDir = GProjectDir + TEXT("Saved/");
}
