#include "Containers/StringConv.h"
#include "StandIn/PluginRegistry.h"
#include "StandIn/SlateApplicationLifecycle.h"
#include "StandIn/SlateCoreInspection.h"
#include "Support/PluginStyleUnderTest.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{
	const FName StyleName(TEXT("KestraneQORINStyle"));
	const std::filesystem::path PluginDir = std::filesystem::path(KQ_TESTS_DIR).parent_path() / "KestraneQORIN";

	std::string Utf8(const FString& Text)
	{
		return StringConv::Utf16ToUtf8(Text.GetStdView());
	}

	class StyleSet : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			StandIn::ResetEnsureReports();
			StandIn::RegisterPlugin(TEXT("KestraneQORIN"), FString(StringConv::Utf8ToUtf16(PluginDir.string())));
		}

		void TearDown() override
		{
			FKestraneQORINStyle::Shutdown();
			StandIn::ShutdownSlateApplication();
			StandIn::UnregisterPlugin(TEXT("KestraneQORIN"));
		}

		static int64 TimesRegistered()
		{
			const TArray<FName> Names = StandIn::GetRegisteredSlateStyleNames();
			return std::count(Names.begin(), Names.end(), StyleName);
		}

		static StandIn::FSlateBrushState BrushState(const char* Name)
		{
			const FSlateBrush* Brush = FKestraneQORINStyle::Get().GetBrush(FName(Name));
			EXPECT_NE(Brush, nullptr) << Name;
			return Brush ? StandIn::FSlateCoreInspector::GetBrushState(*Brush)
			             : StandIn::FSlateBrushState{
			                   ESlateBrushDrawType::NoDrawType, NAME_None, FMargin(-1), ESlateBrushTileType::Both, ESlateBrushImageType::NoImage, FVector2f(-1, -1),
			                   FLinearColor(0, 0, 0, 0),        nullptr,   true};
		}
	};
} // namespace

TEST_F(StyleSet, HoldsFourImageBrushesOfTheOneIconFileAtTheirSizes)
{
	FKestraneQORINStyle::Initialize();

	EXPECT_EQ(FKestraneQORINStyle::GetStyleSetName(), StyleName);
	EXPECT_EQ(StandIn::FindRegisteredSlateStyle(StyleName), &FKestraneQORINStyle::Get());
	const TArray<FName> Expected = {FName(TEXT("KestraneQORIN.Icon")), FName(TEXT("KestraneQORIN.Icon16")), FName(TEXT("KestraneQORIN.Icon24")),
	                                FName(TEXT("KestraneQORIN.Icon128"))};
	EXPECT_EQ(StandIn::FSlateCoreInspector::GetBrushNames(*FKestraneQORINStyle::StyleInstance), Expected);

	const std::filesystem::path IconFile = PluginDir / "Resources" / "Icon128.png";
	ASSERT_TRUE(std::filesystem::is_regular_file(IconFile));
	struct FCase
	{
		const char* Name;
		float Size;
	};
	for (const FCase& Case : {FCase{"KestraneQORIN.Icon", 20}, FCase{"KestraneQORIN.Icon16", 16}, FCase{"KestraneQORIN.Icon24", 24}, FCase{"KestraneQORIN.Icon128", 128}})
	{
		SCOPED_TRACE(Case.Name);
		const StandIn::FSlateBrushState Brush = BrushState(Case.Name);

		EXPECT_EQ(Brush.DrawAs, ESlateBrushDrawType::Image);
		EXPECT_EQ(Utf8(Brush.ResourceName.ToString()), IconFile.string());
		EXPECT_EQ(Brush.Margin, FMargin(0));
		EXPECT_EQ(Brush.Tiling, ESlateBrushTileType::NoTile);
		EXPECT_EQ(Brush.ImageType, ESlateBrushImageType::FullColor);
		EXPECT_EQ(Brush.ImageSize, FVector2f(Case.Size, Case.Size));
		EXPECT_EQ(Brush.TintColor, FLinearColor(1, 1, 1, 1));
		EXPECT_EQ(Brush.ResourceObject, nullptr);
		EXPECT_FALSE(Brush.bIsDynamicallyLoaded);
	}
}

TEST_F(StyleSet, WithoutThePluginTheStyleSetIsStillRegisteredWithAnEmptyContentRoot)
{
	StandIn::UnregisterPlugin(TEXT("KestraneQORIN"));

	FKestraneQORINStyle::Initialize();

	EXPECT_EQ(TimesRegistered(), 1);
	EXPECT_EQ(Utf8(StandIn::FSlateCoreInspector::GetContentRoot(*FKestraneQORINStyle::StyleInstance)), "");
	EXPECT_EQ(Utf8(BrushState("KestraneQORIN.Icon").ResourceName.ToString()), "Icon128.png");
}

TEST_F(StyleSet, InitializeTwiceKeepsTheOneRegisteredStyleSet)
{
	FKestraneQORINStyle::Initialize();
	const ISlateStyle* First = &FKestraneQORINStyle::Get();

	FKestraneQORINStyle::Initialize();

	EXPECT_EQ(&FKestraneQORINStyle::Get(), First);
	EXPECT_EQ(TimesRegistered(), 1);
	EXPECT_EQ(StandIn::GetEnsureReportCount(), 0);
}

TEST_F(StyleSet, ShutdownWithoutInitializeDoesNothing)
{
	FKestraneQORINStyle::Shutdown();

	EXPECT_FALSE(FKestraneQORINStyle::StyleInstance.IsValid());
	EXPECT_EQ(TimesRegistered(), 0);
	EXPECT_EQ(StandIn::GetEnsureReportCount(), 0);
}

TEST_F(StyleSet, ShutdownWhileAnotherOwnerHoldsTheStyleSetEnsuresOncePerRun)
{
	for (int32 Run = 1; Run <= 2; ++Run)
	{
		SCOPED_TRACE(Run);
		StandIn::ResetEnsureReports();
		for (int32 Shutdown = 1; Shutdown <= 2; ++Shutdown)
		{
			FKestraneQORINStyle::Initialize();
			const TSharedPtr<FSlateStyleSet> OtherOwner = FKestraneQORINStyle::StyleInstance;

			FKestraneQORINStyle::Shutdown();

			EXPECT_EQ(StandIn::GetEnsureReportCount(), 1);
			EXPECT_FALSE(FKestraneQORINStyle::StyleInstance.IsValid());
			EXPECT_EQ(TimesRegistered(), 0);
			EXPECT_EQ(OtherOwner->GetStyleSetName(), StyleName);
		}
	}
}

TEST_F(StyleSet, InitializeAfterShutdownMakesANewStyleSetUnderTheSameName)
{
	FKestraneQORINStyle::Initialize();
	const TWeakPtr<FSlateStyleSet> Old = FKestraneQORINStyle::StyleInstance;
	FKestraneQORINStyle::Shutdown();
	ASSERT_FALSE(Old.IsValid());

	FKestraneQORINStyle::Initialize();

	ASSERT_TRUE(FKestraneQORINStyle::StyleInstance.IsValid());
	EXPECT_EQ(FKestraneQORINStyle::Get().GetStyleSetName(), StyleName);
	EXPECT_EQ(StandIn::FindRegisteredSlateStyle(StyleName), &FKestraneQORINStyle::Get());
	EXPECT_EQ(TimesRegistered(), 1);
	EXPECT_EQ(StandIn::GetEnsureReportCount(), 0);
}

TEST_F(StyleSet, ReloadTexturesReloadsOnlyWithASlateApplicationAndAStyleSet)
{
	struct FCase
	{
		bool bSlateApplication;
		bool bInitialized;
		int32 Reloads;
	};
	for (const FCase& Case : {FCase{false, false, 0}, FCase{false, true, 0}, FCase{true, false, 0}, FCase{true, true, 1}})
	{
		SCOPED_TRACE(testing::Message() << "application " << Case.bSlateApplication << ", initialised " << Case.bInitialized);
		StandIn::ShutdownSlateApplication();
		FKestraneQORINStyle::Shutdown();
		if (Case.bSlateApplication)
		{
			StandIn::InitializeSlateApplication();
		}
		if (Case.bInitialized)
		{
			FKestraneQORINStyle::Initialize();
		}

		FKestraneQORINStyle::ReloadTextures();

		EXPECT_EQ(StandIn::GetTextureReloadCount(), Case.Reloads);
	}
}
