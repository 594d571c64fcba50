// A texture record's registry tags and the project's texture group settings in Assets.json.
#include "AssetsJsonLoader.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{
	using namespace StandInAssetsJson;

	// Passes Assets.json as the file name, so every test here parses as though from that file.
	bool Parse(const std::string& Text, FProjectDesc& Project, std::string& Error)
	{
		return ParseAssetsJson(Text, "Assets.json", Project, Error);
	}
} // namespace

TEST(ParseAssetsJsonTags, AbsentNullAndGivenTagsAreKeptApartAndGivenOnesVerbatimInOrder)
{
	FProjectDesc Project;
	std::string Error;
	ASSERT_TRUE(Parse(R"({"assets": [
		{"objectPath": "/Game/A.A", "class": "Texture2D"},
		{"objectPath": "/Game/B.B", "class": "Texture2D", "tags": null},
		{"objectPath": "/Game/C.C", "class": "Texture2D", "tags": {"Format": "DXT1", "Dimensions": "12x", "Any Name": "any \u00e9 text", "Empty": ""}},
		{"objectPath": "/Game/D.D", "class": "LightMapTexture2D", "tags": {}}
	]})",
	                  Project, Error))
	    << Error;
	ASSERT_EQ(Project.Assets.size(), 4u);
	// No tags field gives FromFields, null gives None, and an object gives Given even when empty,
	// as the last record shows.
	EXPECT_EQ(Project.Assets[0].TagsKind, FAssetRecordDesc::ETags::FromFields);
	EXPECT_EQ(Project.Assets[1].TagsKind, FAssetRecordDesc::ETags::None);
	EXPECT_EQ(Project.Assets[2].TagsKind, FAssetRecordDesc::ETags::Given);
	const std::vector<std::pair<std::string, std::string>> Expected = {{"Format", "DXT1"}, {"Dimensions", "12x"}, {"Any Name", "any \xC3\xA9 text"}, {"Empty", ""}};
	EXPECT_EQ(Project.Assets[2].Tags, Expected);
	EXPECT_EQ(Project.Assets[3].TagsKind, FAssetRecordDesc::ETags::Given);
	EXPECT_TRUE(Project.Assets[3].Tags.empty());
}

TEST(ParseAssetsJsonTags, TextureGroupsTakeTheFieldsTheyGiveAndLeaveTheRest)
{
	FProjectDesc Project;
	std::string Error;
	ASSERT_TRUE(Parse(
	    R"({"textureLODGroups": [{"Group": "TEXTUREGROUP_World", "LODBias": -2, "MaxLODSize": 2048}, {"Group": "TEXTUREGROUP_UI", "MipGenSettings": "TMGS_SimpleAverage", "MaxLODSize_VT": 0}], "assets": []})",
	    Project, Error))
	    << Error;
	ASSERT_EQ(Project.TextureLODGroups.size(), 2u);
	// Fields the JSON leaves out keep the defaults of FTextureLODGroupDesc, so equality with a
	// default-built value plus the given fields shows that nothing else was set.
	FTextureLODGroupDesc World;
	// Group names are stored as numbers: TEXTUREGROUP_World as 0 here, and TEXTUREGROUP_UI as 16
	// below.
	World.Group = 0;
	World.LODBias = -2;
	World.MaxLODSize = 2048;
	EXPECT_EQ(Project.TextureLODGroups[0], World);
	FTextureLODGroupDesc UI;
	UI.Group = 16;
	// TMGS_SimpleAverage is stored as 1.
	UI.MipGenSettings = 1;
	// MaxLODSize_VT accepts 0, while MaxLODSize must lie from 1 to 16384, as one of the faults
	// below shows.
	UI.MaxLODSize_VT = 0;
	EXPECT_EQ(Project.TextureLODGroups[1], UI);
}

TEST(ParseAssetsJsonTags, EachFaultGivesOneLineNamingIt)
{
	struct FCase
	{
		const char* Fault;
		std::string Text;
		std::string ExpectedError;
	};
	// The fields of a valid texture record, spliced into the cases whose fault lies only in the
	// tags.
	const std::string Texture = R"("objectPath": "/Game/T.T", "class": "Texture2D")";
	// The faults cover the tags field, each texture group and its fields, and any top-level name
	// other than assets and textureLODGroups. Duplicate keys count as faults too.
	const FCase Cases[] = {
	    {"tags on a material", R"({"assets": [{"objectPath": "/Game/M.M", "class": "Material", "tags": {}}]})",
	     "asset 0 (/Game/M.M): field \"tags\": applies only to classes derived from Texture2D, not to /Script/Engine.Material"},
	    {"tags not an object", R"({"assets": [{)" + Texture + R"(, "tags": []}]})", "field \"tags\": expected an object of tag names and texts, or null, found an array"},
	    {"a tag text not a string", R"({"assets": [{)" + Texture + R"(, "tags": {"MaxTextureSize": 2048}}]})",
	     "field \"tags.MaxTextureSize\": expected a string, the text the engine wrote, found 2048"},
	    {"a tag given twice", R"({"assets": [{)" + Texture + R"(, "tags": {"Format": "DXT1", "Format": "DXT5"}}]})", "duplicate key \"Format\""},
	    {"groups not an array", R"({"textureLODGroups": {}, "assets": []})", "field \"textureLODGroups\": expected an array of texture group settings, found an object"},
	    {"a group not an object", R"({"textureLODGroups": [1], "assets": []})", "textureLODGroups[0]: expected an object, found 1"},
	    {"a group without its name", R"({"textureLODGroups": [{"LODBias": 1}], "assets": []})", "textureLODGroups[0]: field \"Group\": required"},
	    {"an unknown group", R"({"textureLODGroups": [{"Group": "TEXTUREGROUP_Project40"}], "assets": []})",
	     "textureLODGroups[0].Group: expected a texture group name such as \"TEXTUREGROUP_World\", found \"TEXTUREGROUP_Project40\""},
	    {"an unknown mip setting", R"({"textureLODGroups": [{"Group": "TEXTUREGROUP_UI", "MipGenSettings": "NoMipmaps"}], "assets": []})",
	     "textureLODGroups[0].MipGenSettings: expected a mip generation name such as \"TMGS_NoMipmaps\", found \"NoMipmaps\""},
	    {"a size out of range", R"({"textureLODGroups": [{"Group": "TEXTUREGROUP_UI", "MaxLODSize": 0}], "assets": []})",
	     "textureLODGroups[0].MaxLODSize: expected a whole number from 1 to 16384, found 0"},
	    {"an unknown group field", R"({"textureLODGroups": [{"Group": "TEXTUREGROUP_UI", "Filter": "Linear"}], "assets": []})", "textureLODGroups[0].Filter: unknown field"},
	    {"an unknown top-level field", R"({"assets": [], "version": 1})", "field \"version\": unknown top-level field; the file holds \"assets\" and \"textureLODGroups\""},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Fault);
		FProjectDesc Project;
		std::string Error;
		// Every fault makes the parse fail, whatever part of the project it concerns.
		EXPECT_FALSE(Parse(Case.Text, Project, Error));
		// Matched with find, so the message may carry context around the expected part, such as
		// the asset index and path that the first case includes.
		EXPECT_NE(Error.find(Case.ExpectedError), std::string::npos) << Error;
		EXPECT_EQ(Error.find_first_of("\r\n"), std::string::npos) << Error;
	}
}
