// The engine's names for enum values in output: pixel formats, texture groups and reflected enums;
// and the names Assets.json takes for the same values, which must be exactly those.
#include "Engine/EngineTypes.h"
#include "Engine/Texture.h"
#include "EngineEnumNames.h"
#include "PixelFormat.h"
#include "UObject/Class.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace
{
	std::string Utf8(const FString& Text)
	{
		return std::string(Text.GetStdView().begin(), Text.GetStdView().end());
	}
} // namespace

TEST(EnumNames, PixelFormatIdentifiersWithPFUnknownForUnknownValues)
{
	EXPECT_EQ(Utf8(GetPixelFormatString(PF_Unknown)), "PF_Unknown");
	EXPECT_EQ(Utf8(GetPixelFormatString(PF_DXT1)), "PF_DXT1");
	EXPECT_EQ(Utf8(GetPixelFormatString(PF_DXT5)), "PF_DXT5");
	EXPECT_EQ(Utf8(GetPixelFormatString(PF_B5G5R5A1_UNORM)), "PF_B5G5R5A1_UNORM");
	EXPECT_EQ(Utf8(GetPixelFormatString((EPixelFormat)200)), "PF_Unknown");
}

TEST(EnumNames, TextureGroupIdentifiersWithTheWorldGroupForUnknownValues)
{
	struct FCase
	{
		int32 Value;
		const char* Name;
	};
	const FCase Cases[] = {
	    {TEXTUREGROUP_World, "TEXTUREGROUP_World"}, {TEXTUREGROUP_UI, "TEXTUREGROUP_UI"}, {TEXTUREGROUP_Project32, "TEXTUREGROUP_Project32"},
	    {TEXTUREGROUP_MAX, "TEXTUREGROUP_World"},   {-1, "TEXTUREGROUP_World"},           {999, "TEXTUREGROUP_World"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Utf8(UTexture::GetTextureGroupString((TextureGroup)Case.Value)), Case.Name) << Case.Value;
	}
}

TEST(EnumNames, ReflectedBlendModeNamesEachValueByItsFirstEntrySoHiddenAliasesNeverWin)
{
	UEnum* BlendModes = StaticEnum<EBlendMode>();
	ASSERT_NE(BlendModes, nullptr);
	EXPECT_EQ(BlendModes, StaticEnum<EBlendMode>());
	EXPECT_EQ(Utf8(BlendModes->GetName()), "EBlendMode");

	struct FCase
	{
		int64 Value;
		const char* Name;
	};
	const FCase Cases[] = {
	    {BLEND_Opaque, "BLEND_Opaque"},
	    {BLEND_Masked, "BLEND_Masked"},
	    {BLEND_TranslucentGreyTransmittance, "BLEND_Translucent"},
	    {BLEND_Additive, "BLEND_Additive"},
	    {BLEND_ColoredTransmittanceOnly, "BLEND_Modulate"},
	    {BLEND_AlphaComposite, "BLEND_AlphaComposite"},
	    {BLEND_AlphaHoldout, "BLEND_AlphaHoldout"},
	    {BLEND_TranslucentColoredTransmittance, "BLEND_TranslucentColoredTransmittance"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Utf8(BlendModes->GetNameStringByValue(Case.Value)), Case.Name) << Case.Value;
	}
	EXPECT_EQ(Utf8(BlendModes->GetNameStringByValue(99)), "");
}

TEST(EnumNames, EnumClassNamesLoseTheirPrefixInTheNameString)
{
	const UEnum Enum(TEXT("EKind"), TEXT("/Script/StandInTests"), UEnum::ECppForm::EnumClass, {{TEXT("EKind::First"), 0}, {TEXT("EKind::Second"), 1}});

	EXPECT_EQ(Utf8(Enum.GetNameStringByValue(1)), "Second");
	EXPECT_EQ(Utf8(Enum.GetNameStringByValue(2)), "");
}

// A project describes a texture by the names a report prints for it: each name Assets.json takes
// reads back, through the engine's own string for its value, as the same name, and the engine
// names no value past the last one Assets.json takes.
TEST(EnumNames, EveryPixelFormatNameAssetsJsonTakesIsTheOneGetPixelFormatStringGivesItsValue)
{
	const std::span<const char* const> Accepted = StandInAssetsJson::GetPixelFormatNames();
	ASSERT_FALSE(Accepted.empty());
	for (size_t Index = 0; Index < Accepted.size(); ++Index)
	{
		int32_t Value = -1;
		ASSERT_TRUE(StandInAssetsJson::FindPixelFormatByName(Accepted[Index], Value)) << Accepted[Index];
		EXPECT_EQ(Value, (int32_t)Index) << Accepted[Index];
		EXPECT_EQ(Utf8(GetPixelFormatString((EPixelFormat)Value)), Accepted[Index]) << Value;
	}
	// Past its last format the engine gives its unknown one, so it writes no name Assets.json lacks.
	EXPECT_EQ(Utf8(GetPixelFormatString((EPixelFormat)Accepted.size())), "PF_Unknown");
}

TEST(EnumNames, EveryTextureGroupNameAssetsJsonTakesIsTheOneGetTextureGroupStringGivesItsValue)
{
	const std::span<const char* const> Accepted = StandInAssetsJson::GetTextureGroupNames();
	ASSERT_EQ(Accepted.size(), (size_t)TEXTUREGROUP_MAX);
	for (size_t Index = 0; Index < Accepted.size(); ++Index)
	{
		int32_t Value = -1;
		ASSERT_TRUE(StandInAssetsJson::FindTextureGroupByName(Accepted[Index], Value)) << Accepted[Index];
		EXPECT_EQ(Value, (int32_t)Index) << Accepted[Index];
		EXPECT_EQ(Utf8(UTexture::GetTextureGroupString((TextureGroup)Value)), Accepted[Index]) << Value;
	}
}
