#include "CoreMinimal.h"
#include "AssetRegistry/ARFilter.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Containers/StringConv.h"
#include "Modules/ModuleManager.h"
#include "StandIn/AssetRegistryContent.h"
#include "UObject/SoftObjectPath.h"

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
	// Reset first so records from other tests cannot appear; the classes are added interleaved so
	// each expected list also shows that registration order is kept.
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
	// Each case crosses the class filter with the skip flag: a Texture2D filter while skipping
	// leaves only "Shown", and lifting either restriction adds the hidden or material records in
	// the order they were added.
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

		// GetAssets is expected to report true in every case, even when it returns a subset.
		EXPECT_TRUE(Registry.GetAssets(Filter, Found, Case.bSkipARFilteredAssets));

		std::vector<std::string> Names;
		for (const FAssetData& Asset : Found)
		{
			Names.push_back(StringConv::Utf16ToUtf8(Asset.AssetName.ToString().GetStdView()));
		}
		EXPECT_EQ(Names, Case.Expected);
	}
	// Reset again so later tests start with an empty registry.
	StandIn::FAssetRegistryContent::Reset();
}

TEST(SoftObjectPath, AppendStringAddsWhatToStringGivesAfterWhatTheBufferHolds)
{
	struct FCase
	{
		const TCHAR* Package;
		const TCHAR* Asset;
		const TCHAR* SubPath;
		const TCHAR* Before;
		const char* Expected;
	};
	// A sub-path follows the asset after ':', an empty asset name leaves just the package, and
	// text already in the buffer stays in front.
	const FCase Cases[] = {
	    {TEXT("/Game/P"), TEXT("A"), TEXT(""), TEXT(""), "/Game/P.A"},
	    {TEXT("/Game/P"), TEXT("A"), TEXT(""), TEXT("/Game/Longer/Left.Over "), "/Game/Longer/Left.Over /Game/P.A"},
	    {TEXT("/Game/P"), TEXT("A"), TEXT("Sub.Object"), TEXT(""), "/Game/P.A:Sub.Object"},
	    {TEXT("/Game/P"), TEXT(""), TEXT(""), TEXT(""), "/Game/P"},
	    // A null path adds nothing.
	    {TEXT(""), TEXT("A"), TEXT("Sub"), TEXT("kept"), "kept"},
	};
	for (const FCase& Case : Cases)
	{
		FTopLevelAssetPath AssetPath;
		AssetPath.TrySetPath(FName(Case.Package), FName(Case.Asset));
		const FSoftObjectPath Path(AssetPath, FString(Case.SubPath));
		FString Buffer(Case.Before);
		Path.AppendString(Buffer);
		EXPECT_EQ(StringConv::Utf16ToUtf8(Buffer.GetStdView()), Case.Expected) << Case.Expected;
		// Appending to an empty string must give exactly what ToString gives, for every case
		// including the null path.
		FString Alone;
		Path.AppendString(Alone);
		EXPECT_EQ(StringConv::Utf16ToUtf8(Alone.GetStdView()), StringConv::Utf16ToUtf8(Path.ToString().GetStdView())) << Case.Expected;
	}
}
