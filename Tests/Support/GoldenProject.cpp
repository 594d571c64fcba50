#include "Support/GoldenProject.h"

#include "AssetsJsonLoader.h"
#include "StandIn/ProjectContent.h"
#include "Support/GoldenFile.h"
#include "TestSupport/FileContent.h"

#include <gtest/gtest.h>

void AddGoldenProject()
{
	StandInAssetsJson::FProjectDesc Project;
	std::string Error;
	bool bFound = false;
	const bool bLoaded = StandInAssetsJson::LoadAssetsJsonFile(GoldenPath("GoldenProject/Assets.json").string(), Project, Error, bFound);
	ASSERT_TRUE(bLoaded && bFound) << Error;
	StandIn::FProjectContent::AddAssets(Project);
}

std::string GoldenReport(const char* Name)
{
	return ReadFile(GoldenPath(Name));
}
