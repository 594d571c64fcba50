// The plugin's style set as the editor meets it: made and registered by the loaded module's
// start-up, found by name in the style registry, and gone with the module's shut-down.
#include "Modules/ModuleManager.h"
#include "StandIn/PluginRegistry.h"
#include "StandIn/SlateApplicationLifecycle.h"
#include "StandIn/SlateCoreInspection.h"
#include "Styling/SlateStyle.h"
#include "Support/ModuleTestFixture.h"

#include <algorithm>

namespace
{
	// The name that the registry lookups and the counts below search for.
	const FName StyleName(TEXT("KestraneQORINStyle"));

	class StyleSet : public FModuleTest
	{
	protected:
		// Counts every registered style name equal to StyleName, so a style set registered twice
		// shows up as 2 rather than passing as found.
		static int64 TimesRegistered()
		{
			const TArray<FName> Names = StandIn::GetRegisteredSlateStyleNames();
			return std::count(Names.begin(), Names.end(), StyleName);
		}

		// The plugin's registered style set, which it makes as an FSlateStyleSet; fails the test without one.
		static const FSlateStyleSet* RegisteredStyle()
		{
			const ISlateStyle* Style = StandIn::FindRegisteredSlateStyle(StyleName);
			EXPECT_NE(Style, nullptr) << "no style set registered as KestraneQORINStyle";
			return static_cast<const FSlateStyleSet*>(Style);
		}

		// Returns the inspected state of the named brush. When the style or the brush is missing,
		// it records a failure and returns a state in which most fields differ from what the tests
		// expect (no draw type, margin and size of -1, transparent tint, dynamically loaded), so
		// the field checks fail rather than read a missing brush.
		static StandIn::FSlateBrushState BrushState(const char* Name)
		{
			const FSlateStyleSet* Style = RegisteredStyle();
			const FSlateBrush* Brush = Style ? Style->GetBrush(FName(Name)) : nullptr;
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
	LoadPluginModule();

	const FSlateStyleSet* Style = RegisteredStyle();
	ASSERT_NE(Style, nullptr);
	EXPECT_EQ(Style->GetStyleSetName(), StyleName);
	EXPECT_EQ(TimesRegistered(), 1);
	const TArray<FName> Expected = {FName(TEXT("KestraneQORIN.Icon")), FName(TEXT("KestraneQORIN.Icon16")), FName(TEXT("KestraneQORIN.Icon24")),
	                                FName(TEXT("KestraneQORIN.Icon128"))};
	EXPECT_EQ(StandIn::FSlateCoreInspector::GetBrushNames(*Style), Expected);

	const std::filesystem::path IconFile = PluginDir / "Resources" / "Icon128.png";
	ASSERT_TRUE(std::filesystem::is_regular_file(IconFile));
	struct FCase
	{
		const char* Name;
		float Size;
	};
	// The plain "Icon" brush is 20 by 20, while each numbered brush has the size in its name. All
	// four draw the one file.
	for (const FCase& Case : {FCase{"KestraneQORIN.Icon", 20}, FCase{"KestraneQORIN.Icon16", 16}, FCase{"KestraneQORIN.Icon24", 24}, FCase{"KestraneQORIN.Icon128", 128}})
	{
		SCOPED_TRACE(Case.Name);
		const StandIn::FSlateBrushState Brush = BrushState(Case.Name);

		EXPECT_EQ(Brush.DrawAs, ESlateBrushDrawType::Image);
		// With the plugin registered, the resource name is the full path under the plugin's
		// Resources folder.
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
	// With the plugin unregistered before the load, the module's start-up finds no plugin folder.
	StandIn::UnregisterPlugin(PluginName);

	LoadPluginModule();

	EXPECT_EQ(TimesRegistered(), 1);
	const FSlateStyleSet* Style = RegisteredStyle();
	ASSERT_NE(Style, nullptr);
	EXPECT_EQ(Utf8(StandIn::FSlateCoreInspector::GetContentRoot(*Style)), "");
	// With an empty content root, the resource name is the bare file name.
	EXPECT_EQ(Utf8(BrushState("KestraneQORIN.Icon").ResourceName.ToString()), "Icon128.png");
}

TEST_F(StyleSet, StartingTheModuleAgainKeepsTheOneRegisteredStyleSet)
{
	IModuleInterface* Module = LoadPluginModule();
	ASSERT_NE(Module, nullptr);
	const FSlateStyleSet* First = RegisteredStyle();

	// A second start-up on the already loaded module must reuse the registered style set, neither
	// adding another nor raising an ensure.
	Module->StartupModule();

	EXPECT_EQ(RegisteredStyle(), First);
	EXPECT_EQ(TimesRegistered(), 1);
	EXPECT_EQ(StandIn::GetEnsureReportCount(), 0);
}

TEST_F(StyleSet, ASecondShutdownFindsNoStyleSetAndDoesNothing)
{
	IModuleInterface* Module = LoadPluginModule();
	ASSERT_NE(Module, nullptr);
	// The explicit shut-down unregisters the style set, so the shut-down that the unload runs next
	// finds nothing to remove.
	Module->ShutdownModule();
	ASSERT_EQ(TimesRegistered(), 0);

	// Unloading shuts the module down once more.
	ASSERT_TRUE(FModuleManager::Get().UnloadModule("KestraneQORIN"));

	EXPECT_EQ(TimesRegistered(), 0);
	EXPECT_EQ(StandIn::GetEnsureReportCount(), 0);
}

TEST_F(StyleSet, LoadingTheModuleAfterUnloadingItRegistersAWholeStyleSetUnderTheSameName)
{
	LoadPluginModule();
	ASSERT_TRUE(FModuleManager::Get().UnloadModule("KestraneQORIN"));
	// Unloading removes the style set, so the next load must build and register it anew.
	ASSERT_EQ(StandIn::FindRegisteredSlateStyle(StyleName), nullptr);

	LoadPluginModule();

	const FSlateStyleSet* Style = RegisteredStyle();
	ASSERT_NE(Style, nullptr);
	EXPECT_EQ(Style->GetStyleSetName(), StyleName);
	EXPECT_EQ(TimesRegistered(), 1);
	// The new set has all four brushes again, not an empty shell under the old name.
	EXPECT_EQ(StandIn::FSlateCoreInspector::GetBrushNames(*Style).Num(), 4);
	EXPECT_EQ(Utf8(BrushState("KestraneQORIN.Icon128").ResourceName.ToString()), (PluginDir / "Resources" / "Icon128.png").string());
	EXPECT_EQ(StandIn::GetEnsureReportCount(), 0);
}

TEST_F(StyleSet, StartupReloadsTexturesOnlyWithASlateApplication)
{
	struct FCase
	{
		bool bSlateApplication;
		int32 Reloads;
	};
	// Without a Slate application the start-up reloads no textures. With one, it reloads them
	// once.
	for (const FCase& Case : {FCase{false, 0}, FCase{true, 1}})
	{
		SCOPED_TRACE(testing::Message() << "application " << Case.bSlateApplication);
		// Each case first unloads the module and shuts Slate down, so the load that follows starts
		// without an application unless the case makes one.
		FModuleManager::Get().UnloadModule("KestraneQORIN");
		StandIn::ShutdownSlateApplication();
		if (Case.bSlateApplication)
		{
			StandIn::InitializeSlateApplication();
		}

		LoadPluginModule();

		EXPECT_EQ(StandIn::GetTextureReloadCount(), Case.Reloads);
		EXPECT_EQ(TimesRegistered(), 1);
	}
}
