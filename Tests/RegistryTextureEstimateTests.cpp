/*
 * Tests an estimator that sizes textures from the text of their saved asset-registry tags, without
 * loading them. A table of tag sets checks each sizing rule and each malformed tag through
 * EstimateTextureFromTags. Other tests add Assets.json records to the fixture's project content
 * and run the registry scan, EstimateTexturesFromRegistry. They check its counts, totals, row
 * order and separate virtual rows, and that it makes no load requests. The last two tests compare
 * the scan's total with the loading audit's report total, within three percent, on a sample
 * project and on real ListTextures listings rebuilt as records.
 */
#include "AssetRegistry/ARFilter.h"
#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "AssetsJsonLoader.h"
#include "Containers/StringConv.h"
#include "DeviceProfiles/DeviceProfile.h"
#include "DeviceProfiles/DeviceProfileManager.h"
#include "Modules/ModuleManager.h"
#include "RegistryTextureEstimate.h"
#include "StandIn/AssetTags.h"
#include "Support/ContentFixture.h"
#include "TestSupport/FileContent.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace
{
	using FTagText = std::pair<const char*, const char*>;

	// What the engine writes for a 1024x1024 DXT1 world texture saved with every setting at its
	// default; a case replaces texts by name, and a null text leaves the tag out.
	FAssetData RecordWithTags(const std::vector<FTagText>& Changes)
	{
		// A change whose name matches replaces the text in place. A name not in this list is
		// appended. A null text is kept here and only dropped when the tags are built below.
		std::vector<FTagText> Tags = {{"Dimensions", "1024x1024"},
		                              {"Format", "DXT1"},
		                              {"LODGroup", "TEXTUREGROUP_World"},
		                              {"LODBias", "0"},
		                              {"NeverStream", "False"},
		                              {"VirtualTextureStreaming", "False"},
		                              {"MipGenSettings", "TMGS_FromTextureGroup"},
		                              {"MaxTextureSize", "0"},
		                              {"PowerOfTwoMode", "None"}};
		for (const FTagText& Change : Changes)
		{
			bool bFound = false;
			// No break after a match, so every entry of that name is replaced.
			for (FTagText& Tag : Tags)
			{
				if (std::string(Tag.first) == Change.first)
				{
					Tag.second = Change.second;
					bFound = true;
				}
			}
			// Appending lets a case add a tag that a default record never carries.
			if (!bFound)
			{
				Tags.push_back(Change);
			}
		}
		TArray<FName> Names;
		TArray<FString> Values;
		for (const FTagText& Tag : Tags)
		{
			// A null text drops the tag entirely, which is different from an empty string.
			if (Tag.second != nullptr)
			{
				// Tag names and values are UTF-8 literals, converted to UTF-16 before they become
				// FName and FString.
				Names.Add(FName(FString(StringConv::Utf8ToUtf16(Tag.first))));
				Values.Add(FString(StringConv::Utf8ToUtf16(Tag.second)));
			}
		}
		// Every case gets the same object path, so only the tags differ between cases.
		FAssetData AssetData(FName(TEXT("/Game/T_Case")), FName(TEXT("/Game")), FName(TEXT("T_Case")), FTopLevelAssetPath());
		AssetData.TagsAndValues = StandIn::FAssetTagsSeam::MakeTags(Names, Values);
		return AssetData;
	}

	// The active device profile's texture LOD settings are the group rules used for each estimate
	// in the table test. This assumes a profile is active.
	const UTextureLODSettings& ActiveTextureLODSettings()
	{
		return *UDeviceProfileManager::Get().GetActiveProfile()->GetTextureLODSettings();
	}

	// The project's records from Assets.json text, as the stand-in editor reads them.
	void AddAssetsJson(const std::string& Text)
	{
		StandInAssetsJson::FProjectDesc Project;
		std::string Error;
		// An ASSERT inside a void helper only returns from the helper. The parse error text is
		// streamed into the failure message.
		ASSERT_TRUE(StandInAssetsJson::ParseAssetsJson(Text, "Assets.json", Project, Error)) << Error;
		StandIn::FProjectContent::AddAssets(Project);
	}

	class RegistryTextureEstimate : public FContentTest
	{
	protected:
		// The loading audit's total, as its report line gives it.
		double LoadingTotalMB()
		{
			// The buffer is cleared before the audit runs, so its text holds this run's report
			// only.
			Subsystem->ReportBuffer.Empty();
			Subsystem->RunTextureAudit();
			const std::string Line = LineStartingWith("Total texture memory (estimated): ");
			// std::stod reads the number right after the prefix and stops at the first character
			// it cannot use, so a unit after the figure is ignored.
			return std::stod(Line.substr(std::string("Total texture memory (estimated): ").size()));
		}
	};
} // namespace

TEST_F(RegistryTextureEstimate, EachRuleAndEachBadTagTextGivesItsFigures)
{
	// Aggregate-initialised, so a case written with only a rule and tags leaves Bytes empty, and
	// the estimate is then expected to report no usable tags.
	struct FCase
	{
		// Shown through SCOPED_TRACE, so a failure names the case it came from.
		const char* Rule;
		// Changes to the default 1024x1024 DXT1 record, applied by RecordWithTags.
		std::vector<FTagText> Tags;
		// Unset: no usable tags.
		std::optional<int64> Bytes = {};
		// The size after the power-of-two and maximum-size rules, not the source size. For
		// example, 2048x1024 with MaxTextureSize 512 is halved twice to 512x256.
		int32 SizeX = 0;
		int32 SizeY = 0;
		// One more than the number of halvings that bring the larger side to 1. For 1000x300:
		// 1000, 500, 250, 125, 62, 31, 15, 7, 3, 1 gives 10 mips.
		int32 NumMips = 0;
		// The mips left once the bias and group rules drop mips from the top. For 2048x2048 with
		// LODBias 2, 12 mips become 10, starting at 512x512: 131072 + 32768 + 8192 + 2048 + 512 +
		// 128 + 32 + 8 + 8 + 8 = 174776 bytes.
		int32 NumMipsAllowed = 0;
		// False in the table for one-mip textures, the UI group, NeverStream, a 7-mip chain and a
		// non-power-of-two source without a power-of-two mode.
		bool bStreaming = false;
		// Only the VirtualTextureStreaming case sets this. That texture keeps 32768x32768 and 16
		// mips instead of being halved.
		bool bVirtual = false;
	};
	// The default's 699064 bytes is the DXT1 full chain at 8 bytes per 4x4 block: 524288 + 131072
	// + 32768 + 8192 + 2048 + 512 + 128 + 32, plus 8 for each of the 2x2 and 1x1 mips, which still
	// take a whole block. A bias of 20 leaves only the last mip, 8 bytes. The 2048 chain used
	// later is 2097152 + 699064 = 2796216.
	const FCase Cases[] = {
	    {"every setting at its default: the full chain of 11 mips", {}, 699064, 1024, 1024, 11, 11, true},
	    {"only the two tags a measure needs, the rest as saved before they existed",
	     {{"LODGroup", nullptr},
	      {"LODBias", nullptr},
	      {"NeverStream", nullptr},
	      {"VirtualTextureStreaming", nullptr},
	      {"MipGenSettings", nullptr},
	      {"MaxTextureSize", nullptr},
	      {"PowerOfTwoMode", nullptr}},
	     699064,
	     1024,
	     1024,
	     11,
	     11,
	     true},
	    {"a format name that keeps its PF_", {{"Dimensions", "256x256"}, {"Format", "PF_R16F"}}, 174762, 256, 256, 9, 9, true},
	    {"a format name in another case", {{"Format", "dxt1"}}, 699064, 1024, 1024, 11, 11, true},
	    {"a non-power-of-two source without a power-of-two setting does not stream", {{"Dimensions", "1000x300"}}, 201032, 1000, 300, 10, 10, false},
	    {"PadToPowerOfTwo takes each side to the next power of two", {{"Dimensions", "1000x300"}, {"PowerOfTwoMode", "PadToPowerOfTwo"}}, 349544, 1024, 512, 11, 11, true},
	    {"StretchToPowerOfTwo likewise", {{"Dimensions", "1000x300"}, {"PowerOfTwoMode", "StretchToPowerOfTwo"}}, 349544, 1024, 512, 11, 11, true},
	    {"PadToSquarePowerOfTwo takes both sides to the larger", {{"Dimensions", "1000x300"}, {"PowerOfTwoMode", "PadToSquarePowerOfTwo"}}, 699064, 1024, 1024, 11, 11, true},
	    {"StretchToSquarePowerOfTwo likewise", {{"Dimensions", "300x1000"}, {"PowerOfTwoMode", "StretchToSquarePowerOfTwo"}}, 699064, 1024, 1024, 11, 11, true},
	    {"MaxTextureSize halves both sides until the larger fits", {{"Dimensions", "2048x1024"}, {"MaxTextureSize", "512"}}, 87400, 512, 256, 10, 10, true},
	    {"a texture that is not virtual is halved to 16384", {{"Dimensions", "32768x32768"}}, 178956984, 16384, 16384, 15, 15, true},
	    {"a virtual one keeps its size, the same estimate at full residency",
	     {{"Dimensions", "32768x32768"}, {"VirtualTextureStreaming", "True"}},
	     715827896,
	     32768,
	     32768,
	     16,
	     16,
	     false,
	     true},
	    {"TMGS_NoMipmaps builds one mip", {{"MipGenSettings", "TMGS_NoMipmaps"}}, 524288, 1024, 1024, 1, 1, false},
	    {"the UI group's own setting has no mips, and UI does not stream",
	     {{"Dimensions", "256x256"}, {"Format", "B8G8R8A8"}, {"LODGroup", "TEXTUREGROUP_UI"}},
	     262144,
	     256,
	     256,
	     1,
	     1,
	     false},
	    {"the LOD bias drops mips from the top", {{"Dimensions", "2048x2048"}, {"LODBias", "2"}}, 174776, 2048, 2048, 12, 10, true},
	    {"a negative bias adds no mip beyond the source", {{"LODBias", "-1"}}, 699064, 1024, 1024, 11, 11, true},
	    {"a bias beyond the chain leaves one mip", {{"LODBias", "20"}}, 8, 1024, 1024, 11, 1, false},
	    {"NeverStream keeps it resident", {{"NeverStream", "True"}}, 699064, 1024, 1024, 11, 11, false},
	    {"7 mips are all kept resident: nothing to stream", {{"Dimensions", "64x64"}}, 2744, 64, 64, 7, 7, false},
	    {"8 mips stream", {{"Dimensions", "128x128"}}, 10936, 128, 128, 8, 8, true},

	    {"no Dimensions", {{"Dimensions", nullptr}}},
	    {"no Format", {{"Format", nullptr}}},
	    {"Dimensions 0x0, a texture without source", {{"Dimensions", "0x0"}}},
	    {"Dimensions 12x", {{"Dimensions", "12x"}}},
	    {"Dimensions x12", {{"Dimensions", "x12"}}},
	    {"Dimensions 12x12x", {{"Dimensions", "12x12x"}}},
	    {"Dimensions -4x4", {{"Dimensions", "-4x4"}}},
	    {"Dimensions with a space", {{"Dimensions", " 4x4"}}},
	    {"Dimensions beyond any texture", {{"Dimensions", "99999999999x4"}}},
	    {"Format unknown, saved without platform data", {{"Format", "unknown"}}},
	    {"a format the pixel-format table does not hold", {{"Format", "DXT9"}}},
	    {"an empty format", {{"Format", ""}}},
	    {"a format without blocks", {{"Format", "PLATFORM_HDR_0"}}},
	    {"LODBias 1.5, no whole number", {{"LODBias", "1.5"}}},
	    {"LODBias abc", {{"LODBias", "abc"}}},
	    {"LODBias empty", {{"LODBias", ""}}},
	    {"a LODGroup of a later engine", {{"LODGroup", "TEXTUREGROUP_Project40"}}},
	    {"the LODGroup count, no group", {{"LODGroup", "TEXTUREGROUP_MAX"}}},
	    {"a MipGenSettings name the engine has not", {{"MipGenSettings", "TMGS_Bogus"}}},
	    {"a PowerOfTwoMode name the engine has not", {{"PowerOfTwoMode", "PadToPowerOfThree"}}},
	    {"ResizeToSpecificResolution, whose size is no tag", {{"PowerOfTwoMode", "ResizeToSpecificResolution"}}},
	    {"NeverStream Yes", {{"NeverStream", "Yes"}}},
	    {"VirtualTextureStreaming 1", {{"VirtualTextureStreaming", "1"}}},
	    {"MaxTextureSize -1", {{"MaxTextureSize", "-1"}}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Rule);
		FKestraneQORINTextureTagEstimate Figures;
		// Each case builds a fresh record and fresh figures, so no values carry over from the case
		// before.
		const bool bUsable = KestraneQORIN::EstimateTextureFromTags(RecordWithTags(Case.Tags), ActiveTextureLODSettings(), Figures);
		// ASSERT ends the whole test at the first case whose usability is wrong, and the trace
		// names that case.
		ASSERT_EQ(bUsable, Case.Bytes.has_value());
		// When the tags are unusable the figures are not checked at all.
		if (!bUsable)
		{
			continue;
		}
		EXPECT_EQ(Figures.Bytes, *Case.Bytes);
		EXPECT_EQ(Figures.SizeX, Case.SizeX);
		EXPECT_EQ(Figures.SizeY, Case.SizeY);
		EXPECT_EQ(Figures.NumMips, Case.NumMips);
		EXPECT_EQ(Figures.NumMipsAllowed, Case.NumMipsAllowed);
		EXPECT_EQ(Figures.bStreaming, Case.bStreaming);
		EXPECT_EQ(Figures.bVirtual, Case.bVirtual);
	}
}

// The table test above covers single records; this test covers the registry scan across a whole
// project.
TEST_F(RegistryTextureEstimate, MeasuresTheScansRecordsInItsOrderWithoutLoadingAny)
{
	// T_Derived has no "tags" key yet is measured as 2048 DXT1. A null "tags" and a malformed
	// Dimensions are the two records without usable tags. The material is not among the 6 scanned.
	AddAssetsJson(R"({"assets": [
		{"objectPath": "/Game/T_Derived.T_Derived", "class": "Texture2D", "sizeX": 2048, "sizeY": 2048, "pixelFormat": "PF_DXT1", "lodGroup": "TEXTUREGROUP_World"},
		{"objectPath": "/Game/M_Wall.M_Wall", "class": "Material"},
		{"objectPath": "/Game/T_Cooked.T_Cooked", "class": "Texture2D", "sizeX": 512, "sizeY": 512, "pixelFormat": "PF_DXT1", "tags": null},
		{"objectPath": "/Game/T_Stale.T_Stale", "class": "Texture2D", "sizeX": 512, "sizeY": 512, "pixelFormat": "PF_DXT1", "tags": {"Dimensions": "12x", "Format": "DXT1"}},
		{"objectPath": "/Game/T_Virtual.T_Virtual", "class": "Texture2D", "tags": {"Dimensions": "4096x4096", "Format": "BC7", "VirtualTextureStreaming": "True"}},
		{"objectPath": "/Game/T_Icon.T_Icon", "class": "Texture2D", "tags": {"Dimensions": "256x256", "Format": "B8G8R8A8", "LODGroup": "TEXTUREGROUP_UI"}},
		{"objectPath": "/Game/T_Lightmap.T_Lightmap", "class": "LightMapTexture2D", "tags": {"Dimensions": "1024x1024", "Format": "DXT5", "NeverStream": "True"}}
	]})");

	// Threshold 0, row limit 0 and All rows, so every measured texture is listed.
	const FKestraneQORINTextureAuditResult Estimate = KestraneQORIN::EstimateTexturesFromRegistry(0.0f, 0, EKestraneQORINAuditRows::All);
	const FKestraneQORINTextureAuditResult& Textures = Estimate;
	EXPECT_EQ(Textures.NumScanned, 6);
	EXPECT_EQ(Textures.NumLoadFailures, 0);
	EXPECT_EQ(Estimate.NumWithoutUsableTags, 2);
	EXPECT_EQ(Estimate.NumVirtual, 1);
	// 4096x4096 BC7 at 1 byte per pixel: 16777216 for the top mip plus the rest of the chain,
	// 22369648 bytes in all.
	EXPECT_EQ(Estimate.VirtualFullResidencyBytes, 22369648);
	// The 2048 DXT1, the 1024 DXT5 lightmap and the one-mip icon; the virtual one is apart.
	EXPECT_EQ(Textures.TotalBytes, 2796216 + 1398128 + 262144);
	EXPECT_EQ(Textures.LargestBytes, 2796216);
	// The lightmap never streams; the UI icon does not count against streaming.
	EXPECT_EQ(Textures.NumNonStreamingNonUI, 1);
	// Rows come largest first: 2796216, then the lightmap's 1398128 (1024 DXT5, twice the DXT1
	// chain), then the icon's 256 * 256 * 4 = 262144.
	ASSERT_EQ(Textures.Rows.Num(), 3);
	EXPECT_EQ(Textures.Rows[0].Path, FString(TEXT("/Game/T_Derived.T_Derived")));
	EXPECT_EQ(Textures.Rows[0].PixelFormat, PF_DXT1);
	EXPECT_EQ(Textures.Rows[0].SizeX, 2048);
	EXPECT_TRUE(Textures.Rows[0].bStreaming);
	EXPECT_EQ(Textures.Rows[1].Path, FString(TEXT("/Game/T_Lightmap.T_Lightmap")));
	EXPECT_FALSE(Textures.Rows[1].bStreaming);
	EXPECT_EQ(Textures.Rows[1].NotStreamingReason, EKestraneQORINNotStreamingReason::NeverStream);
	EXPECT_EQ(Textures.Rows[2].LODGroup, TEXTUREGROUP_UI);
	EXPECT_EQ(Textures.Rows[2].NotStreamingReason, EKestraneQORINNotStreamingReason::UIGroup);
	// The virtual one is listed apart, as the loading audit lists it.
	ASSERT_EQ(Textures.VirtualRows.Num(), 1);
	EXPECT_EQ(Textures.VirtualRows[0].Path, FString(TEXT("/Game/T_Virtual.T_Virtual")));
	EXPECT_EQ(Textures.VirtualRows[0].Bytes, 22369648);
	EXPECT_TRUE(Textures.VirtualRows[0].bVirtual);
	EXPECT_EQ(Estimate.Source, EKestraneQORINTextureSource::Registry);
	// Zero load requests shows the scan read tags only and never loaded an object.
	EXPECT_EQ(StandIn::FPackageStore::GetTotalLoadRequestCount(), 0);

	// The report's rows and threshold as the loading audit keeps them.
	const FKestraneQORINTextureAuditResult Listed = KestraneQORIN::EstimateTexturesFromRegistry(1.0f, 1, EKestraneQORINAuditRows::Listed);
	// With threshold 1.0, two textures count: 2796216 and 1398128 bytes, both at least 1 MiB. The
	// icon is below it and the virtual one is kept apart. A limit of 1 leaves only the largest
	// row.
	EXPECT_EQ(Listed.NumAtThreshold, 2);
	ASSERT_EQ(Listed.Rows.Num(), 1);
	EXPECT_EQ(Listed.Rows[0].Path, FString(TEXT("/Game/T_Derived.T_Derived")));
}

TEST_F(RegistryTextureEstimate, ReadsTheSavedTagsOfALoadedTextureStillCompilingNotItsPlaceholders)
{
	// The record has no "tags" key; its figure comes from the saved size and format.
	AddAssetsJson(R"({"assets": [
		{"objectPath": "/Game/T_Rock.T_Rock", "class": "Texture2D", "sizeX": 2048, "sizeY": 2048, "pixelFormat": "PF_DXT1",
		 "resourceSize": {"estimatedTotal": {"dedicatedVideo": 2796216}}}
	]})");
	// The module is loaded, or a check fails, before its registry is queried.
	IAssetRegistry& Registry = FModuleManager::Get().LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
	FARFilter Filter;
	TArray<FAssetData> Assets;
	// An empty filter returns every record.
	Registry.GetAssets(Filter, Assets);
	ASSERT_EQ(Assets.Num(), 1);
	// Loaded by something else, and still compiling: the object now answers with the placeholder.
	ASSERT_NE(Assets[0].GetAsset(), nullptr);

	// A second query is made after the load, so this result reflects the loaded object.
	TArray<FAssetData> InMemory;
	Registry.GetAssets(Filter, InMemory);
	FString Format;
	ASSERT_TRUE(InMemory[0].GetTagValue(FName(TEXT("Format")), Format));
	// This confirms the in-memory object now answers B8G8R8A8. That is the value the scan must not
	// use.
	EXPECT_EQ(Format, FString(TEXT("B8G8R8A8")));

	// The expected 2796216 is the 2048 DXT1 full chain, so the figure came from the saved DXT1
	// format, not the B8G8R8A8 the loaded object now reports.
	const FKestraneQORINTextureAuditResult Estimate = KestraneQORIN::EstimateTexturesFromRegistry(0.0f, 0, EKestraneQORINAuditRows::All);
	ASSERT_EQ(Estimate.Rows.Num(), 1);
	EXPECT_EQ(Estimate.Rows[0].PixelFormat, PF_DXT1);
	EXPECT_EQ(Estimate.TotalBytes, 2796216);
}

TEST_F(RegistryTextureEstimate, AProjectsTextureGroupSettingsDecideTheMipsAllowed)
{
	// The project's group table sets a bias, a maximum size and a mip setting, and the tags carry
	// only the group.
	AddAssetsJson(R"({"textureLODGroups": [
		{"Group": "TEXTUREGROUP_World", "LODBias": 1},
		{"Group": "TEXTUREGROUP_Character", "MaxLODSize": 512},
		{"Group": "TEXTUREGROUP_Effects", "MipGenSettings": "TMGS_NoMipmaps"}
	], "assets": [
		{"objectPath": "/Game/T_World.T_World", "class": "Texture2D", "tags": {"Dimensions": "2048x2048", "Format": "DXT1", "LODGroup": "TEXTUREGROUP_World"}},
		{"objectPath": "/Game/T_Hero.T_Hero", "class": "Texture2D", "tags": {"Dimensions": "2048x2048", "Format": "DXT1", "LODGroup": "TEXTUREGROUP_Character"}},
		{"objectPath": "/Game/T_Spark.T_Spark", "class": "Texture2D", "tags": {"Dimensions": "2048x2048", "Format": "DXT1", "LODGroup": "TEXTUREGROUP_Effects"}}
	]})");
	// Row limit 0 and All rows, so all three records are listed, largest first.
	const FKestraneQORINTextureAuditResult Estimate = KestraneQORIN::EstimateTexturesFromRegistry(0.0f, 0, EKestraneQORINAuditRows::All);
	ASSERT_EQ(Estimate.Rows.Num(), 3);
	// One mip off the world group, two to fit 512, and no mips from the effects group.
	EXPECT_EQ(Estimate.Rows[0].Path, FString(TEXT("/Game/T_Spark.T_Spark")));
	// No mips, so only the top mip is stored: 2048 * 2048 * 0.5 = 2097152.
	EXPECT_EQ(Estimate.Rows[0].Bytes, 2097152);
	EXPECT_EQ(Estimate.Rows[1].Path, FString(TEXT("/Game/T_World.T_World")));
	// A bias of 1 starts the chain at 1024, giving 699064 bytes.
	EXPECT_EQ(Estimate.Rows[1].Bytes, 699064);
	EXPECT_EQ(Estimate.Rows[2].Path, FString(TEXT("/Game/T_Hero.T_Hero")));
	// Halving twice reaches 512, giving the 512 DXT1 chain of 174776 bytes.
	EXPECT_EQ(Estimate.Rows[2].Bytes, 174776);
}

TEST_F(RegistryTextureEstimate, OnASampleOfRealisticRecordsTheTotalIsWithinThreePercentOfTheLoadingAudit)
{
	StandInAssetsJson::FProjectDesc Project;
	std::string Error;
	bool bFound = false;
	// The test needs both a successful load and the file actually being found. The path is
	// relative to the test directory.
	ASSERT_TRUE(StandInAssetsJson::LoadAssetsJsonFile(std::string(KQ_TESTS_DIR) + "/../SampleProject/Assets.json", Project, Error, bFound) && bFound) << Error;
	StandIn::FProjectContent::AddAssets(Project);

	// Bytes are divided by 1048576 to get MiB, the unit the loading audit's line is compared in.
	const double EstimateMB = (double)KestraneQORIN::EstimateTexturesFromRegistry(0.0f, 0, EKestraneQORINAuditRows::Listed).TotalBytes / 1048576.0;
	const double LoadingMB = LoadingTotalMB();
	// This guards against a near-empty sample, where a ratio would mean little.
	ASSERT_GT(LoadingMB, 1.0);
	std::printf("sample project: estimate %.2f MB, loading %.2f MB, ratio %.3f\n", EstimateMB, LoadingMB, EstimateMB / LoadingMB);
	// The ratio may be off by at most 0.03 either way.
	EXPECT_NEAR(EstimateMB / LoadingMB, 1.0, 0.03) << "estimate " << EstimateMB << " MB, loading " << LoadingMB << " MB";
}

namespace
{
	// One row of a ListTextures listing: the engine's figure for the mips it allows, and what the
	// texture's registry record would say.
	struct FListedTexture
	{
		// The first size column: the engine's size after its bias.
		int32 AllowedX = 0;
		int32 AllowedY = 0;
		// Whole kilobytes, so byte comparisons made with this value carry up to 1023 bytes of
		// rounding.
		int64 AllowedKB = 0;
		int32 Bias = 0;
		std::string Format;
		std::string Group;
		bool bVirtual = false;
		// 0 for a listing without the column.
		int32 NumMips = 0;
	};

	// Fields are separated by comma and space, and the last field runs to the end of the line. The
	// first column's own ", " also splits, so "1024x1024 (512 KB" and "0)" become fields 0 and 1.
	std::vector<std::string> SplitListedFields(const std::string& Line)
	{
		std::vector<std::string> Fields;
		size_t Start = 0;
		for (;;)
		{
			const size_t Comma = Line.find(", ", Start);
			// When no separator is left, npos as the length takes the rest of the line.
			Fields.push_back(Line.substr(Start, Comma == std::string::npos ? std::string::npos : Comma - Start));
			if (Comma == std::string::npos)
			{
				return Fields;
			}
			// Skips the two separator characters.
			Start = Comma + 2;
		}
	}

	// The rows of the listing's first ListTextures table: "WxH (N KB, Bias), WxH (N KB), PF_…,
	// TEXTUREGROUP_…, Name, Streaming[, UnknownRef, VT], Usage[, NumMips, Uncompressed]".
	std::vector<FListedTexture> ReadListedTextures(const std::filesystem::path& Path)
	{
		// An unopened file reads no lines and yields an empty list.
		std::ifstream File(Path);
		std::string Line;
		bool bInTable = false;
		bool bHasVtAndMips = false;
		std::vector<FListedTexture> Listed;
		while (std::getline(File, Line))
		{
			// Strips the carriage return of CRLF files so field text and comparisons match.
			if (!Line.empty() && Line.back() == '\r')
			{
				Line.pop_back();
			}
			if (!bInTable)
			{
				// Lines before the header are skipped. The header also tells whether the VT and
				// NumMips columns are present.
				if (Line.find("Width x Height (Size in KB, Authored Bias)") != std::string::npos)
				{
					bInTable = true;
					bHasVtAndMips = Line.find("NumMips") != std::string::npos;
				}
				continue;
			}
			int32 X = 0;
			int32 Y = 0;
			long long KB = 0;
			char BiasText[16] = {};
			// The first line that does not parse as a row ends the table, so only the first table
			// is read. The bias text is at most 15 characters, up to the ")".
			if (std::sscanf(Line.c_str(), "%dx%d (%lld KB, %15[^)])", &X, &Y, &KB, BiasText) != 4)
			{
				break;
			}
			const std::vector<std::string> Fields = SplitListedFields(Line);
			FListedTexture& Texture = Listed.emplace_back();
			Texture.AllowedX = X;
			Texture.AllowedY = Y;
			Texture.AllowedKB = KB;
			// A cooked listing has no authored bias ("?"): its sizes are the cooked ones.
			Texture.Bias = BiasText[0] == '?' ? 0 : std::atoi(BiasText);
			// Index 3 and not 2, because the first column split into two fields. Fields 0 and 1
			// are the allowed size and bias, and 2 is the second size.
			Texture.Format = Fields[3];
			Texture.Group = Fields[4];
			if (bHasVtAndMips)
			{
				// With the optional columns, field 8 is VT and NumMips is second from last, just
				// before Uncompressed.
				Texture.bVirtual = Fields[8] == "YES";
				Texture.NumMips = std::atoi(Fields[Fields.size() - 2].c_str());
			}
		}
		return Listed;
	}

	int64 FullChainBytes(const FPixelFormatInfo& Info, int32 X, int32 Y)
	{
		// Counts mips as for a full chain down to 1 on the larger side. For example, 1024 gives
		// 11.
		uint32 NumMips = 1;
		for (int32 Largest = X > Y ? X : Y; Largest > 1; Largest /= 2)
		{
			++NumMips;
		}
		return (int64)Info.Get2DTextureSizeInBytes((uint32)X, (uint32)Y, NumMips);
	}

	// The listing as a project: each row a record with the engine's figure as its loaded measure
	// and the tags the engine writes at save (the source is the allowed size before the bias, the
	// bias its LODBias, and its mip setting one with mips or without as the listing's mip count
	// says; a listing without that column shows it in the figure, a single mip's bytes). Cube
	// maps (0x0, or six faces' bytes) are not 2D textures and neither audit lists them; virtual
	// ones are apart in both.
	std::string ListedTexturesAsAssetsJson(const std::vector<FListedTexture>& Listed, int32& OutNumUnknownFormat)
	{
		// Counts the 2D rows whose format the pixel-format table does not know. Cube rows are not
		// counted.
		OutNumUnknownFormat = 0;
		std::ostringstream Json;
		Json << "{\"assets\": [";
		for (size_t Index = 0; Index < Listed.size(); ++Index)
		{
			const FListedTexture& Texture = Listed[Index];
			// PF_Unknown is written as "unknown", and any other "PF_" prefix is stripped, matching
			// the tag text the engine saves. The lookup below uses the listed name as it is.
			const std::string Format = Texture.Format == "PF_Unknown" ? "unknown" : Texture.Format.rfind("PF_", 0) == 0 ? Texture.Format.substr(3) : Texture.Format;
			const EPixelFormat PixelFormat = GetPixelFormatFromString(*FString(StringConv::Utf8ToUtf16(Texture.Format)));
			// A row counts as a cube when it is 0 wide or its bytes are within 1% plus 1 KB of six
			// full chains. For example, 512 DXT1: 6 * 174776 = 1048656, against 1024 KB = 1048576,
			// differs by 80, so it is a cube.
			const bool bCube = Texture.AllowedX == 0 || (PixelFormat != PF_Unknown &&
			                                             std::llabs(Texture.AllowedKB * 1024 - 6 * FullChainBytes(GPixelFormats[PixelFormat], Texture.AllowedX, Texture.AllowedY)) <
			                                                 Texture.AllowedKB * 1024 / 100 + 1024);
			const int64 OneMipBytes = PixelFormat == PF_Unknown ? 0 : (int64)GPixelFormats[PixelFormat].Get2DImageSizeInBytes((uint32)Texture.AllowedX, (uint32)Texture.AllowedY);
			// A mip count of 1 means no mips. Without the column (0), the row's bytes must be
			// within 1 KB of one mip and closer to it than to the full chain. For example, 1024
			// DXT1 at 512 KB equals the 524288-byte single mip exactly.
			const bool bNoMips =
			    Texture.NumMips == 1 || (Texture.NumMips == 0 && std::llabs(Texture.AllowedKB * 1024 - OneMipBytes) < 1024 &&
			                             std::llabs(Texture.AllowedKB * 1024 - OneMipBytes) <
			                                 std::llabs(Texture.AllowedKB * 1024 - FullChainBytes(GPixelFormats[PixelFormat], Texture.AllowedX, Texture.AllowedY)));
			// Each row gets a unique path from its index. Cube rows are written with no tags and
			// no size.
			Json << (Index ? "," : "") << "\n{\"objectPath\": \"/Game/Listed/T_" << Index << ".T_" << Index << "\", \"class\": \"" << (bCube ? "TextureCube" : "Texture2D") << "\"";
			if (!bCube)
			{
				OutNumUnknownFormat += PixelFormat == PF_Unknown ? 1 : 0;
				// A virtual row's loaded figure is 0, because the loading audit's total leaves
				// virtual textures out.
				Json << ", \"resourceSize\": {\"estimatedTotal\": {\"dedicatedVideo\": " << (Texture.bVirtual ? 0 : Texture.AllowedKB * 1024) << "}}, \"compiled\": true"
				     << ", \"tags\": {\"Dimensions\": \"" << ((int64)Texture.AllowedX << Texture.Bias) << "x" << ((int64)Texture.AllowedY << Texture.Bias) << "\", \"Format\": \""
				     << Format << "\", \"LODGroup\": \"" << Texture.Group << "\", \"LODBias\": \"" << Texture.Bias << "\", \"VirtualTextureStreaming\": \""
				     << (Texture.bVirtual ? "True" : "False") << "\", \"MipGenSettings\": \"" << (bNoMips ? "TMGS_NoMipmaps" : "TMGS_SimpleAverage") << "\"}";
			}
			Json << "}";
		}
		Json << "]}";
		return Json.str();
	}
} // namespace

// The test skips, rather than fails, when no folder is found.
TEST_F(RegistryTextureEstimate, OnEachRealInventoryTheTotalIsWithinThreePercentOfTheEnginesOwnFigure)
{
	// Reference data kept beside the repository, never in it: KQ_REAL_INVENTORIES names the folder,
	// or it is the shared folder next to the checkout (or next to the worktrees' folder).
	std::filesystem::path Folder;
	const char* Given = std::getenv("KQ_REAL_INVENTORIES");
	// Tried in order: the environment variable, then the two relative folders. An unset variable
	// gives an empty path, which is skipped.
	for (const std::filesystem::path& Candidate : {std::filesystem::path(Given ? Given : ""), std::filesystem::path(KQ_TESTS_DIR) / "../../shared/real-inventories",
	                                               std::filesystem::path(KQ_TESTS_DIR) / "../../../shared/real-inventories"})
	{
		if (!Candidate.empty() && std::filesystem::is_directory(Candidate))
		{
			Folder = Candidate;
			break;
		}
	}
	if (Folder.empty())
	{
		GTEST_SKIP() << "the real inventories are not on this machine (set KQ_REAL_INVENTORIES)";
	}
	for (const char* Name : {"mobileugc-editor.txt", "mobileugc-android.txt", "starter50.txt", "learningkit54.txt", "fps422.txt"})
	{
		SCOPED_TRACE(Name);
		// Clears the records between inventories so each total covers one listing only.
		StandIn::FProjectContent::Reset();
		const std::vector<FListedTexture> Listed = ReadListedTextures(Folder / Name);
		// A short read, such as a missing file or a changed header, would give too few rows to
		// compare, so this fails early.
		ASSERT_GT(Listed.size(), 100u);
		int32 NumUnknownFormat = 0;
		AddAssetsJson(ListedTexturesAsAssetsJson(Listed, NumUnknownFormat));

		const FKestraneQORINTextureAuditResult Estimate = KestraneQORIN::EstimateTexturesFromRegistry(0.0f, 0, EKestraneQORINAuditRows::Listed);
		// Only the 2D textures the engine itself lists without a format have no usable tags.
		EXPECT_EQ(Estimate.NumWithoutUsableTags, NumUnknownFormat);
		const double EstimateMB = (double)Estimate.TotalBytes / 1048576.0;
		const double LoadingMB = LoadingTotalMB();
		const double Ratio = EstimateMB / LoadingMB;
		std::printf("%s: %zu rows, estimate %.2f MB, loading %.2f MB, ratio %.3f\n", Name, Listed.size(), EstimateMB, LoadingMB, Ratio);
		// The ratio is kept in the test's recorded output as well as printed.
		RecordProperty(Name, std::to_string(Ratio));
		EXPECT_NEAR(Ratio, 1.0, 0.03) << "estimate " << EstimateMB << " MB, loading " << LoadingMB << " MB";
	}
}
