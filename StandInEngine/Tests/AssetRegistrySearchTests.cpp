// The asset registry's full search: a registry that gathers nothing by itself (as in a commandlet)
// lists the project only after SearchAllAssets; one that has gathered already is left as it is.
#include "AssetRegistry/AssetRegistryModule.h"
#include "Modules/ModuleManager.h"
#include "StandIn/AssetRegistryContent.h"

#include <gtest/gtest.h>

namespace
{
	FAssetData TextureRecord(const TCHAR* Name)
	{
		FTopLevelAssetPath TextureClass;
		TextureClass.TrySetPath(FName(TEXT("/Script/Engine")), FName(TEXT("Texture2D")));
		return FAssetData(FName(*(FString(TEXT("/Game/")) + Name)), FName(TEXT("/Game")), FName(Name), TextureClass);
	}

	TArray<FName> ListedNames()
	{
		TArray<FAssetData> Assets;
		IAssetRegistry::GetChecked().GetAssets(FARFilter(), Assets);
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

	IAssetRegistry::GetChecked().SearchAllAssets(true);
	EXPECT_EQ(ListedNames(), (TArray<FName>{FName(TEXT("T_B")), FName(TEXT("T_A"))}));

	// A second search finds nothing new and lists nothing twice.
	IAssetRegistry::GetChecked().SearchAllAssets(true);
	EXPECT_EQ(ListedNames().Num(), 2);
}

TEST_F(AssetRegistrySearch, SearchLeavesARegistryThatGatheredFromTheStartUnchangedAndResetEndsTheDeferral)
{
	StandIn::FAssetRegistryContent::DeferGatherUntilSearch();
	StandIn::FAssetRegistryContent::Reset();
	StandIn::FAssetRegistryContent::AddAsset(TextureRecord(TEXT("T_A")));
	EXPECT_EQ(ListedNames().Num(), 1);

	IAssetRegistry::GetChecked().SearchAllAssets(false);
	EXPECT_EQ(ListedNames().Num(), 1);
	EXPECT_EQ(&IAssetRegistry::GetChecked(), &FModuleManager::LoadModuleChecked<FAssetRegistryModule>(FName(TEXT("AssetRegistry"))).Get());
}
