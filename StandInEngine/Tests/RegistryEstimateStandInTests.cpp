// What a texture's estimate from its registry tags reads of the stand-in: format and enum names,
// the device profile's texture groups and the LOD bias they give, as the engine computes them.
#include "CoreMinimal.h"
#include "DeviceProfiles/DeviceProfile.h"
#include "DeviceProfiles/DeviceProfileManager.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureLODSettings.h"
#include "Misc/CommandLine.h"
#include "PixelFormat.h"
#include "StandIn/AssetContentSeam.h"
#include "StandIn/CommandLineReading.h"
#include "StandIn/DeviceProfileContent.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Both pointers are dereferenced without checks, so these tests need an active device profile
	// that has texture LOD settings.
	const UTextureLODSettings& ActiveLODSettings()
	{
		return *UDeviceProfileManager::Get().GetActiveProfile()->GetTextureLODSettings();
	}

	// The numeric overload of CalculateLODBias is deprecated, so the warning is turned off around
	// this one call. The argument after LODBias is passed as 0 in every case.
	int32 NumericLODBias(int32 Width, int32 Height, int32 MaxSize, TextureGroup Group, int32 LODBias, TextureMipGenSettings MipGen, bool bVirtual)
	{
		PRAGMA_DISABLE_DEPRECATION_WARNINGS
		return ActiveLODSettings().CalculateLODBias(Width, Height, MaxSize, Group, LODBias, 0, MipGen, bVirtual);
		PRAGMA_ENABLE_DEPRECATION_WARNINGS
	}

	// The texture groups of the test's length, back to the engine's defaults afterwards.
	class TextureGroupSettings : public ::testing::Test
	{
	protected:
		// SetTextureLODGroup changes settings that later tests would also read, so each test in
		// this fixture restores the engine's defaults when it ends.
		void TearDown() override { StandIn::FDeviceProfileContent::ResetTextureLODGroups(); }
	};
} // namespace

TEST(GetPixelFormatFromString, TakesTheIdentifierInAnyCaseNotTheShortName)
{
	EXPECT_EQ(GetPixelFormatFromString(TEXT("PF_DXT1")), PF_DXT1);
	EXPECT_EQ(GetPixelFormatFromString(TEXT("pf_dxt1")), PF_DXT1);
	// The registry's Format tag is the short name: without PF_ put back it names nothing.
	EXPECT_EQ(GetPixelFormatFromString(TEXT("DXT1")), PF_Unknown);
	EXPECT_EQ(GetPixelFormatFromString(TEXT("PF_R16F")), PF_R16F);
	EXPECT_EQ(GetPixelFormatFromString(TEXT("PF_PF_R16F")), PF_Unknown);
	// A shared short name reads as the integer format, whose blocks are as large.
	EXPECT_EQ(GetPixelFormatFromString(TEXT("PF_R16G16B16A16_UINT")), PF_R16G16B16A16_UINT);
	// The UNORM and UINT formats have equal block sizes, so taking the UINT format for the shared
	// name gives the same byte count.
	EXPECT_EQ(GPixelFormats[PF_R16G16B16A16_UNORM].BlockBytes, GPixelFormats[PF_R16G16B16A16_UINT].BlockBytes);
	EXPECT_EQ(GetPixelFormatFromString(TEXT("PF_unknown")), PF_Unknown);
	EXPECT_EQ(GetPixelFormatFromString(TEXT("")), PF_Unknown);
}

TEST(UEnumGetValueByNameString, MatchesFullAndShortNamesIgnoringCase)
{
	EXPECT_EQ(StaticEnum<TextureGroup>()->GetValueByNameString(TEXT("TEXTUREGROUP_UI")), TEXTUREGROUP_UI);
	EXPECT_EQ(StaticEnum<TextureGroup>()->GetValueByNameString(TEXT("texturegroup_ui")), TEXTUREGROUP_UI);
	// A later engine's group is no group here.
	EXPECT_EQ(StaticEnum<TextureGroup>()->GetValueByNameString(TEXT("TEXTUREGROUP_Project40")), INDEX_NONE);
	EXPECT_EQ(StaticEnum<TextureGroup>()->GetValueByNameString(TEXT("TEXTUREGROUP_MAX")), TEXTUREGROUP_MAX);
	EXPECT_EQ(StaticEnum<TextureMipGenSettings>()->GetValueByNameString(TEXT("TMGS_NoMipmaps")), TMGS_NoMipmaps);
	EXPECT_EQ(StaticEnum<TextureMipGenSettings>()->GetValueByNameString(TEXT("NoMipmaps")), INDEX_NONE);
	// A namespaced enum's tag is the short name; the full one matches too.
	EXPECT_EQ(StaticEnum<ETexturePowerOfTwoSetting::Type>()->GetValueByNameString(TEXT("PadToPowerOfTwo")), ETexturePowerOfTwoSetting::PadToPowerOfTwo);
	EXPECT_EQ(StaticEnum<ETexturePowerOfTwoSetting::Type>()->GetValueByNameString(TEXT("ETexturePowerOfTwoSetting::None")), ETexturePowerOfTwoSetting::None);
	EXPECT_EQ(StaticEnum<ETexturePowerOfTwoSetting::Type>()->GetValueByNameString(TEXT("None")), ETexturePowerOfTwoSetting::None);
	EXPECT_EQ(StaticEnum<ETexturePowerOfTwoSetting::Type>()->GetValueByNameString(TEXT("PadToPowerOfThree")), INDEX_NONE);
}

TEST_F(TextureGroupSettings, TheActiveProfileHasTheEnginesDefaultGroups)
{
	const UTextureLODSettings& Settings = ActiveLODSettings();
	EXPECT_EQ(Settings.GetTextureMipGenSettings(TEXTUREGROUP_World), TMGS_SimpleAverage);
	EXPECT_EQ(Settings.GetTextureMipGenSettings(TEXTUREGROUP_UI), TMGS_NoMipmaps);
	EXPECT_EQ(Settings.GetTextureMipGenSettings(TEXTUREGROUP_8BitData), TMGS_NoMipmaps);
	EXPECT_EQ(Settings.GetTextureMipGenSettings(TEXTUREGROUP_16BitData), TMGS_NoMipmaps);
	EXPECT_EQ(Settings.GetTextureMipGenSettings(TEXTUREGROUP_Project32), TMGS_SimpleAverage);
	// Seven mips is the resident minimum that the estimate must assume.
	EXPECT_EQ(UTexture::GetStaticMinTextureResidentMipCount(), 7);
	// Bokeh's largest size is 256: a 1024 texture drops two mips.
	EXPECT_EQ(NumericLODBias(1024, 1024, 0, TEXTUREGROUP_Bokeh, 0, TMGS_FromTextureGroup, false), 2);
}

TEST_F(TextureGroupSettings, CalculateLODBiasAddsTheBiasesWithinTheGroupsAndTheTexturesSizes)
{
	// The group is read as a copy, changed, then written back with SetTextureLODGroup; TearDown
	// undoes the change.
	FTextureLODGroup World = StandIn::FDeviceProfileContent::GetTextureLODGroup(TEXTUREGROUP_World);
	World.LODBias = 1;
	World.MinLODSize = 64;
	World.MaxLODSize = 2048;
	World.LODBias_VT = 3;
	World.MaxLODSize_VT = 1024;
	StandIn::FDeviceProfileContent::SetTextureLODGroup(World);

	struct FCase
	{
		const char* What;
		int32 Width, Height, MaxSize, LODBias;
		TextureMipGenSettings MipGen;
		bool bVirtual;
		int32 Expected;
	};
	// The group now has LODBias 1, MinLODSize 64 and MaxLODSize 2048. So 1024 with bias 2 gives 2
	// + 1 = 3, and a bias of 9 is capped at 4, because 1024 halved four times is the smallest size
	// of 64. An 8192 texture must drop 2 mips to reach 2048, so the negative bias cannot go below
	// 2. A MaxSize of 256 takes 1024 down by 2. A virtual 8192 texture drops 3 to reach
	// MaxLODSize_VT 1024, which here matches LODBias_VT 3. A 32 source, already under 64, keeps
	// every mip.
	const FCase Cases[] = {
	    {"the group's bias", 1024, 1024, 0, 0, TMGS_FromTextureGroup, false, 1},
	    {"the texture's and the group's", 1024, 1024, 0, 2, TMGS_FromTextureGroup, false, 3},
	    {"no lower than the group's smallest size", 1024, 1024, 0, 9, TMGS_FromTextureGroup, false, 4},
	    {"no larger than the group's largest", 8192, 4096, 0, -5, TMGS_FromTextureGroup, false, 2},
	    {"no larger than the texture's MaxTextureSize", 1024, 1024, 256, 0, TMGS_FromTextureGroup, false, 2},
	    {"no mips, no bias", 1024, 1024, 0, 2, TMGS_NoMipmaps, false, 0},
	    {"a virtual texture takes the group's virtual bias and largest size", 8192, 8192, 0, 0, TMGS_FromTextureGroup, true, 3},
	    {"a virtual texture without mips still drops them", 8192, 8192, 0, 0, TMGS_NoMipmaps, true, 3},
	    {"a source smaller than the group's smallest keeps all", 32, 32, 0, 1, TMGS_FromTextureGroup, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		EXPECT_EQ(NumericLODBias(Case.Width, Case.Height, Case.MaxSize, TEXTUREGROUP_World, Case.LODBias, Case.MipGen, Case.bVirtual), Case.Expected);
	}
}

TEST_F(TextureGroupSettings, TheTextureFormGivesNoBiasWithoutPlatformData)
{
	FTextureLODGroup World = StandIn::FDeviceProfileContent::GetTextureLODGroup(TEXTUREGROUP_World);
	World.LODBias = 2;
	StandIn::FDeviceProfileContent::SetTextureLODGroup(World);
	const StandIn::FTexture2DContent Content{2048, 2048, PF_DXT1, {}, {}, INDEX_NONE};

	// Without a renderer the texture's platform data is empty, so its surface is 0x0.
	FCommandLine::Set(TEXT("-nullrhi"));
	StandIn::FCommandLineReading::RereadAll();
	UTexture2D* WithoutRenderer = NewObject<UTexture2D>();
	StandIn::FAssetContentSeam::LoadTexture2D(*WithoutRenderer, Content, true);
	// The empty command line is restored so the second texture, and any later test, is built with
	// a renderer.
	FCommandLine::Set(TEXT(""));
	StandIn::FCommandLineReading::RereadAll();
	UTexture2D* Built = NewObject<UTexture2D>();
	StandIn::FAssetContentSeam::LoadTexture2D(*Built, Content, true);

	EXPECT_EQ(ActiveLODSettings().CalculateLODBias(WithoutRenderer), 0);
	// With platform data the texture form gives the World group's bias of 2 set above, while the
	// same content without a renderer gives 0.
	EXPECT_EQ(ActiveLODSettings().CalculateLODBias(Built), 2);
	delete WithoutRenderer;
	delete Built;
}
