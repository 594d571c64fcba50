// The asset registry's full search: a registry that gathers nothing by itself (as in a commandlet)
// lists the project only after SearchAllAssets; one that has gathered already is left as it is; one
// still discovering (as in an editor that has just opened a project) lists part of it until a
// synchronous search completes the gather.
#include "AssetRegistry/AssetRegistryModule.h"
#include "Modules/ModuleManager.h"
#include "StandIn/AssetRegistryContent.h"

#include <gtest/gtest.h>

namespace
{
	IAssetRegistry& TheRegistry()
	{
		return FModuleManager::LoadModuleChecked<FAssetRegistryModule>(FName(TEXT("AssetRegistry"))).Get();
	}

	FAssetData TextureRecord(const TCHAR* Name)
	{
		FTopLevelAssetPath TextureClass;
		TextureClass.TrySetPath(FName(TEXT("/Script/Engine")), FName(TEXT("Texture2D")));
		return FAssetData(FName(*(FString(TEXT("/Game/")) + Name)), FName(TEXT("/Game")), FName(Name), TextureClass);
	}

	TArray<FName> ListedNames()
	{
		TArray<FAssetData> Assets;
		TheRegistry().GetAssets(FARFilter(), Assets);
		TArray<FName> Names;
		for (const FAssetData& Asset : Assets)
		{
			Names.Add(Asset.AssetName);
		}
		return Names;
	}

	class AssetRegistrySearch : public testing::Test
	{
	protected:
		void TearDown() override { StandIn::FAssetRegistryContent::Reset(); }
	};
} // namespace

TEST_F(AssetRegistrySearch, DeferredRecordsAppearOnlyAfterTheSearchInTheOrderTheyWereAdded)
{
	StandIn::FAssetRegistryContent::DeferGatherUntilSearch();
	StandIn::FAssetRegistryContent::AddAsset(TextureRecord(TEXT("T_B")));
	StandIn::FAssetRegistryContent::AddAsset(TextureRecord(TEXT("T_A")));
	EXPECT_EQ(ListedNames().Num(), 0);

	TheRegistry().SearchAllAssets(true);
	EXPECT_EQ(ListedNames(), (TArray<FName>{FName(TEXT("T_B")), FName(TEXT("T_A"))}));

	// A second search finds nothing new and lists nothing twice.
	TheRegistry().SearchAllAssets(true);
	EXPECT_EQ(ListedNames().Num(), 2);
}

TEST_F(AssetRegistrySearch, SearchLeavesARegistryThatGatheredFromTheStartUnchangedAndResetEndsTheDeferral)
{
	StandIn::FAssetRegistryContent::DeferGatherUntilSearch();
	StandIn::FAssetRegistryContent::Reset();
	StandIn::FAssetRegistryContent::AddAsset(TextureRecord(TEXT("T_A")));
	EXPECT_EQ(ListedNames().Num(), 1);

	TheRegistry().SearchAllAssets(false);
	EXPECT_EQ(ListedNames().Num(), 1);
}

TEST_F(AssetRegistrySearch, NoSearchStartedIsNotLoadingEvenWithNothingGathered)
{
	StandIn::FAssetRegistryContent::DeferGatherUntilSearch();
	StandIn::FAssetRegistryContent::AddAsset(TextureRecord(TEXT("T_A")));

	EXPECT_FALSE(TheRegistry().IsLoadingAssets());
	EXPECT_EQ(ListedNames().Num(), 0);

	TheRegistry().SearchAllAssets(true);
	EXPECT_FALSE(TheRegistry().IsLoadingAssets());
}

TEST_F(AssetRegistrySearch, DiscoveryListsTheFirstHalfOfTheRecordsUntilASynchronousSearch)
{
	IAssetRegistry& Registry = TheRegistry();
	StandIn::FAssetRegistryContent::BeginDiscovery();
	EXPECT_TRUE(Registry.IsLoadingAssets());
	EXPECT_EQ(ListedNames().Num(), 0);

	for (const TCHAR* Name : {TEXT("T_A"), TEXT("T_B"), TEXT("T_C"), TEXT("T_D"), TEXT("T_E")})
	{
		StandIn::FAssetRegistryContent::AddAsset(TextureRecord(Name));
	}
	// Half of five, rounded down.
	EXPECT_EQ(ListedNames(), (TArray<FName>{FName(TEXT("T_A")), FName(TEXT("T_B"))}));
	StandIn::FAssetRegistryContent::AddAsset(TextureRecord(TEXT("T_F")));
	EXPECT_EQ(ListedNames().Num(), 3);

	// A search that does not wait leaves the gather to ticks the stand-in never runs.
	Registry.SearchAllAssets(false);
	EXPECT_TRUE(Registry.IsLoadingAssets());
	EXPECT_EQ(ListedNames().Num(), 3);

	Registry.SearchAllAssets(true);
	EXPECT_FALSE(Registry.IsLoadingAssets());
	EXPECT_EQ(ListedNames().Num(), 6);
}

TEST_F(AssetRegistrySearch, ClassQueriesDuringDiscoveryPickFromTheGatheredHalf)
{
	FTopLevelAssetPath MaterialClass;
	MaterialClass.TrySetPath(FName(TEXT("/Script/Engine")), FName(TEXT("Material")));
	StandIn::FAssetRegistryContent::BeginDiscovery();
	StandIn::FAssetRegistryContent::AddAsset(TextureRecord(TEXT("T_A")));
	StandIn::FAssetRegistryContent::AddAsset(FAssetData(FName(TEXT("/Game/M_A")), FName(TEXT("/Game")), FName(TEXT("M_A")), MaterialClass));
	StandIn::FAssetRegistryContent::AddAsset(TextureRecord(TEXT("T_B")));
	StandIn::FAssetRegistryContent::AddAsset(TextureRecord(TEXT("T_C")));
	FARFilter Filter;
	Filter.ClassPaths.Add(MaterialClass);
	TArray<FAssetData> Materials;

	TheRegistry().GetAssets(Filter, Materials);

	ASSERT_EQ(Materials.Num(), 1);
	EXPECT_EQ(Materials[0].AssetName, FName(TEXT("M_A")));
}

TEST_F(AssetRegistrySearch, ResetEndsADiscovery)
{
	StandIn::FAssetRegistryContent::BeginDiscovery();
	StandIn::FAssetRegistryContent::Reset();
	StandIn::FAssetRegistryContent::AddAsset(TextureRecord(TEXT("T_A")));

	EXPECT_FALSE(TheRegistry().IsLoadingAssets());
	EXPECT_EQ(ListedNames().Num(), 1);
}

TEST_F(AssetRegistrySearch, InACommandletASearchThatDoesNotWaitStartsADiscoveryThatOnlyASynchronousSearchCompletes)
{
	// Given a registry that has gathered nothing, as in a commandlet
	IAssetRegistry& Registry = TheRegistry();
	StandIn::FAssetRegistryContent::DeferGatherUntilSearch();
	for (const TCHAR* Name : {TEXT("T_A"), TEXT("T_B"), TEXT("T_C"), TEXT("T_D")})
	{
		StandIn::FAssetRegistryContent::AddAsset(TextureRecord(Name));
	}

	// When a search does not wait, the gather runs on in the background: part of the project
	Registry.SearchAllAssets(false);
	EXPECT_TRUE(Registry.IsLoadingAssets());
	EXPECT_EQ(ListedNames(), (TArray<FName>{FName(TEXT("T_A")), FName(TEXT("T_B"))}));
	Registry.SearchAllAssets(false);
	EXPECT_TRUE(Registry.IsLoadingAssets());

	// Then only a synchronous one completes it
	Registry.SearchAllAssets(true);
	EXPECT_FALSE(Registry.IsLoadingAssets());
	EXPECT_EQ(ListedNames().Num(), 4);
}
