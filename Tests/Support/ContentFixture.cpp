/*
 * Gives every plugin test empty project content, reset after the plugin fixture's set-up and again
 * before its tear-down. The fixture also reads parts of the report, and the Content builders make
 * asset records that tests add in order.
 */
#include "Support/ContentFixture.h"

#include <algorithm>

void FContentTest::SetUp()
{
	FPluginTest::SetUp();
	StandIn::FProjectContent::Reset();
}

void FContentTest::TearDown()
{
	StandIn::FProjectContent::Reset();
	FPluginTest::TearDown();
}

std::string FContentTest::LineStartingWith(const std::string& Prefix) const
{
	return FirstLineStartingWith(ReportText(), Prefix);
}

std::vector<std::string> FContentTest::TextureRows() const
{
	const std::vector<std::string> Lines = ReportLines();
	std::vector<std::string> Rows;
	// Only the first header counts. Without one, the result is empty.
	auto It = std::find(Lines.begin(), Lines.end(), "Largest textures (actionable):");
	if (It != Lines.end())
	{
		// The rows end at the first empty line or at the end of the report.
		for (++It; It != Lines.end() && !It->empty(); ++It)
		{
			Rows.push_back(*It);
		}
	}
	return Rows;
}

StandIn::FAssetRecord Content::Texture(const TCHAR* ObjectPath, uint64 EstimatedVideoBytes)
{
	StandIn::FAssetRecord Record;
	Record.ObjectPath = ObjectPath;
	Record.ClassPath = TEXT("/Script/Engine.Texture2D");
	// Every texture built here is 1024x1024 DXT1 in the world LOD group, with streaming index 0.
	// Only the estimate varies between them.
	Record.SizeX = 1024;
	Record.SizeY = 1024;
	Record.PixelFormat = PF_DXT1;
	Record.StreamingIndex = 0;
	Record.LODGroup = TEXTUREGROUP_World;
	// The whole estimate is set as dedicated video memory, and no other part is set.
	Record.EstimatedTotal.DedicatedVideo = EstimatedVideoBytes;
	return Record;
}

StandIn::FAssetRecord Content::Material(const TCHAR* ObjectPath, EBlendMode BlendMode, bool bTwoSided)
{
	StandIn::FAssetRecord Record;
	Record.ObjectPath = ObjectPath;
	Record.ClassPath = TEXT("/Script/Engine.Material");
	Record.BlendMode = BlendMode;
	Record.bTwoSided = bTwoSided;
	return Record;
}

StandIn::FAssetRecord Content::OfClass(const TCHAR* ObjectPath, const TCHAR* ClassPath)
{
	StandIn::FAssetRecord Record;
	Record.ObjectPath = ObjectPath;
	Record.ClassPath = ClassPath;
	return Record;
}

void Content::Add(std::initializer_list<StandIn::FAssetRecord> Records)
{
	for (const StandIn::FAssetRecord& Record : Records)
	{
		// Records are added in the order given.
		StandIn::FProjectContent::AddAsset(Record);
	}
}
