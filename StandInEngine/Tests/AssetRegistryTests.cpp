#include "CoreMinimal.h"
#include "AssetRegistry/ARFilter.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Containers/StringConv.h"
#include "Modules/ModuleManager.h"
#include "StandIn/AssetRegistryContent.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(AssetRegistry, FilteredRecordsComeBackOnlyWhenTheQueryDoesNotSkipThem)
{
	FTopLevelAssetPath Texture2D;
	Texture2D.TrySetPath("/Script/Engine", "Texture2D");
	FTopLevelAssetPath Material;
	Material.TrySetPath("/Script/Engine", "Material");
	const auto Add = [](const char* Name, const FTopLevelAssetPath& Class, bool bFiltered)
	{ StandIn::FAssetRegistryContent::AddAsset(FAssetData(FName(Name), "/Game", FName(Name), Class), bFiltered); };
	StandIn::FAssetRegistryContent::Reset();
	Add("Shown", Texture2D, false);
	Add("Hidden", Texture2D, true);
	Add("HiddenMaterial", Material, true);
	Add("ShownMaterial", Material, false);
	const IAssetRegistry& Registry = FModuleManager::LoadModuleChecked<FAssetRegistryModule>("AssetRegistry").Get();

	struct FCase
	{
		bool bAnyClass;
		bool bSkipARFilteredAssets;
		std::vector<std::string> Expected;
	};
	const FCase Cases[] = {
	    {false, true, {"Shown"}},
	    {false, false, {"Shown", "Hidden"}},
	    {true, true, {"Shown", "ShownMaterial"}},
	    {true, false, {"Shown", "Hidden", "HiddenMaterial", "ShownMaterial"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.bAnyClass ? "any class" : "Texture2D") + (Case.bSkipARFilteredAssets ? ", skipping" : ", not skipping"));
		FARFilter Filter;
		if (!Case.bAnyClass)
		{
			Filter.ClassPaths.Add(Texture2D);
		}
		TArray<FAssetData> Found;

		EXPECT_TRUE(Registry.GetAssets(Filter, Found, Case.bSkipARFilteredAssets));

		std::vector<std::string> Names;
		for (const FAssetData& Asset : Found)
		{
			Names.push_back(StringConv::Utf16ToUtf8(Asset.AssetName.ToString().GetStdView()));
		}
		EXPECT_EQ(Names, Case.Expected);
	}
	StandIn::FAssetRegistryContent::Reset();
}
