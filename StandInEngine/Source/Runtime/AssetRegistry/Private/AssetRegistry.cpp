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
		virtual bool GetAssets(const FARFilter& Filter, TArray<FAssetData>& OutAssetData, bool bSkipARFilteredAssets) const override
		{
			const bool bSkipSome = bSkipARFilteredAssets && NumFiltered > 0;
			if (Filter.ClassPaths.IsEmpty() && !bSkipSome)
			{
				OutAssetData.Append(Records);
				return true;
			}
			const bool bAnyClass = Filter.ClassPaths.IsEmpty();
			const TArray<FTopLevelAssetPath> Wanted = Filter.bRecursiveClasses ? WithDerivedClasses(Filter.ClassPaths) : Filter.ClassPaths;
			for (int32 Index = 0; Index < Records.Num(); ++Index)
			{
				if ((!bSkipSome || !Filtered[Index]) && (bAnyClass || Wanted.Contains(Records[Index].AssetClassPath)))
				{
					OutAssetData.Add(Records[Index]);
				}
			}
			return true;
		}

		TArray<FAssetData> Records;
		// Beside Records, one flag each; most projects have none set, which keeps queries on the fast path.
		TArray<uint8> Filtered;
		int32 NumFiltered = 0;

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

void StandIn::FAssetRegistryContent::AddAsset(const FAssetData& AssetData, bool bFiltered)
{
	FAssetRegistryImpl& Registry = FAssetRegistryImpl::Get();
	Registry.Records.Add(AssetData);
	Registry.Filtered.Add(bFiltered ? 1 : 0);
	Registry.NumFiltered += bFiltered ? 1 : 0;
}

void StandIn::FAssetRegistryContent::Reserve(int32 NumAssets)
{
	FAssetRegistryImpl::Get().Records.Reserve(NumAssets);
	FAssetRegistryImpl::Get().Filtered.Reserve(NumAssets);
}

void StandIn::FAssetRegistryContent::Reset()
{
	FAssetRegistryImpl::Get().Records.Empty();
	FAssetRegistryImpl::Get().Filtered.Empty();
	FAssetRegistryImpl::Get().NumFiltered = 0;
}

IMPLEMENT_MODULE(FAssetRegistryModule, AssetRegistry)
