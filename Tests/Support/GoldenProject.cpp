#include "Support/GoldenProject.h"

#include "AssetsJsonLoader.h"
#include "StandIn/ProjectContent.h"
#include "Support/FileContent.h"
#include "Support/GoldenFile.h"

#include <gtest/gtest.h>

void AddGoldenProject()
{
	AddGoldenProject("GoldenProject");
}

void AddGoldenProject(const char* Folder)
{
	StandInProject::FProjectDesc Project;
	std::string Error;
	bool bFound = false;
	const bool bLoaded = StandInProject::LoadAssetsJsonFile((GoldenPath(Folder) / "Assets.json").string(), Project, Error, bFound);
	ASSERT_TRUE(bLoaded && bFound) << Error;
	StandIn::FProjectContent::AddAssets(Project);
}

std::string GoldenReport(const char* Name)
{
	return ReadFile(GoldenPath(Name));
}
