#include "Support/GoldenProject.h"

#include "AssetsJsonLoader.h"
#include "StandIn/ProjectContent.h"
#include "Support/GoldenFile.h"
#include "TestSupport/FileContent.h"

#include <gtest/gtest.h>

void AddGoldenProject()
{
	AddGoldenProject("GoldenProject");
}

void AddGoldenProject(const char* Folder)
{
	StandInAssetsJson::FProjectDesc Project;
	std::string Error;
	bool bFound = false;
	const bool bLoaded = StandInAssetsJson::LoadAssetsJsonFile((GoldenPath(Folder) / "Assets.json").string(), Project, Error, bFound);
	// On a failed or missing load, this assert returns from the function before any content is
	// added, and Error explains why.
	ASSERT_TRUE(bLoaded && bFound) << Error;
	StandIn::FProjectContent::AddAssets(Project);
}

std::string GoldenReport(const char* Name)
{
	return ReadFile(GoldenPath(Name));
}
