#include "AssetRegistry/AssetRegistryModule.h"

#include "Modules/ModuleManager.h"
#include "StandIn/AssetRegistryContent.h"
#include "UObject/Class.h"

namespace
{
	FTopLevelAssetPath ClassPathOf(const UClass* Class)
	{
		FTopLevelAssetPath Path;
		Path.TrySetPath(Class->GetOuter()->GetFName(), Class->GetFName());
		return Path;
	}

	// The classes asked for and every compiled-in class derived from them, wherever they are
	// declared (a material class of the editor is still a material).
	TArray<FTopLevelAssetPath> WithDerivedClasses(const TArray<FTopLevelAssetPath>& ClassPaths)
	{
		TArray<UClass*> AllClasses = StandIn::GetDerivedClasses(UObject::StaticClass());
		AllClasses.Add(UObject::StaticClass());

		TArray<FTopLevelAssetPath> Result;
		for (const FTopLevelAssetPath& Wanted : ClassPaths)
		{
			Result.AddUnique(Wanted);
			for (UClass* Class : AllClasses)
			{
				if (ClassPathOf(Class) == Wanted)
				{
					for (UClass* Derived : StandIn::GetDerivedClasses(Class))
					{
						Result.AddUnique(ClassPathOf(Derived));
					}
				}
			}
		}
		return Result;
	}

	class FAssetRegistryImpl : public IAssetRegistry
	{
	public:
		virtual void SearchAllAssets(bool /*bSynchronousSearch*/) override {}
		virtual bool GetAssets(const FARFilter& Filter, TArray<FAssetData>& OutAssetData, bool /*bSkipARFilteredAssets*/) const override
		{
			if (Filter.ClassPaths.IsEmpty())
			{
				OutAssetData.Append(Records);
				return true;
			}
			const TArray<FTopLevelAssetPath> Wanted = Filter.bRecursiveClasses ? WithDerivedClasses(Filter.ClassPaths) : Filter.ClassPaths;
			for (const FAssetData& Record : Records)
			{
				if (Wanted.Contains(Record.AssetClassPath))
				{
					OutAssetData.Add(Record);
				}
			}
			return true;
		}

		TArray<FAssetData> Records;

		static FAssetRegistryImpl& Get()
		{
			static FAssetRegistryImpl Registry;
			return Registry;
		}
	};
} // namespace

IAssetRegistry& FAssetRegistryModule::Get() const
{
	return FAssetRegistryImpl::Get();
}

void StandIn::FAssetRegistryContent::AddAsset(const FAssetData& AssetData)
{
	FAssetRegistryImpl::Get().Records.Add(AssetData);
}

void StandIn::FAssetRegistryContent::Reserve(int32 NumAssets)
{
	FAssetRegistryImpl::Get().Records.Reserve(NumAssets);
}

void StandIn::FAssetRegistryContent::Reset()
{
	FAssetRegistryImpl::Get().Records.Empty();
}

IMPLEMENT_MODULE(FAssetRegistryModule, AssetRegistry)
