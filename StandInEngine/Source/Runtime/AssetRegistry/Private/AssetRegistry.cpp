#include "AssetRegistry/AssetRegistryModule.h"
#include "Modules/ModuleManager.h"
#include "StandIn/AssetRegistryContent.h"
#include "StandIn/PackageStore.h"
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

	class FRegistry : public IAssetRegistry
	{
	public:
		virtual bool GetAssets(const FARFilter& Filter, TArray<FAssetData>& OutAssetData, bool bSkipARFilteredAssets) const override
		{
			const int32 FirstAdded = OutAssetData.Num();
			GetAssetsOnDisk(Filter, OutAssetData, bSkipARFilteredAssets);
			// As the engine, a loaded asset's record then carries what the object says now,
			// unless the query wants the disk only.
			if (!Filter.bIncludeOnlyOnDiskAssets && InMemoryTags != nullptr)
			{
				for (int32 Index = FirstAdded; Index < OutAssetData.Num(); ++Index)
				{
					FAssetData& AssetData = OutAssetData[Index];
					if (const UObject* Object = StandIn::FPackageStore::FindObject(AssetData.PackageName, AssetData.AssetName))
					{
						AssetData.TagsAndValues = InMemoryTags(*Object, AssetData.TagsAndValues);
					}
				}
			}
			return true;
		}

		void GetAssetsOnDisk(const FARFilter& Filter, TArray<FAssetData>& OutAssetData, bool bSkipARFilteredAssets) const
		{
			// A discovery in progress has gathered the first half of the records only.
			const int32 NumGathered = bInitialSearchCompleted ? Records.Num() : Records.Num() / 2;
			const bool bSkipSome = bSkipARFilteredAssets && NumFiltered > 0;
			if (Filter.ClassPaths.IsEmpty() && !bSkipSome && NumGathered == Records.Num())
			{
				OutAssetData.Append(Records);
				return;
			}
			const TArray<FTopLevelAssetPath> Wanted = Filter.bRecursiveClasses ? WithDerivedClasses(Filter.ClassPaths) : Filter.ClassPaths;
			const bool bAnyClass = Filter.ClassPaths.IsEmpty();
			for (int32 Index = 0; Index < NumGathered; ++Index)
			{
				if ((!bSkipSome || !Filtered[Index]) && (bAnyClass || Wanted.Contains(Records[Index].AssetClassPath)))
				{
					OutAssetData.Add(Records[Index]);
				}
			}
		}

		virtual void SearchAllAssets(bool bSynchronousSearch) override
		{
			// Where nothing has gathered yet (a commandlet), a search that does not wait starts the
			// engine's gather in the background, as a discovery; one already running goes on unless
			// the caller waits. The stand-in never ticks, so only a synchronous search completes it.
			if (bDeferGather && !bGatherStarted && !bSynchronousSearch)
			{
				bInitialSearchCompleted = false;
			}
			bGatherStarted = bGatherStarted || bDeferGather;
			if (bSynchronousSearch)
			{
				bInitialSearchCompleted = true;
			}
			// Content nothing has gathered yet is gathered at once, whether or not the caller waits.
			for (int32 Index = 0; Index < NotYetGathered.Num(); ++Index)
			{
				Add(NotYetGathered[Index], NotYetGatheredFiltered[Index] != 0);
			}
			NotYetGathered.Empty();
			NotYetGatheredFiltered.Empty();
		}

		virtual bool IsLoadingAssets() const override { return !bInitialSearchCompleted; }

		void Add(const FAssetData& AssetData, bool bFiltered)
		{
			Records.Add(AssetData);
			Filtered.Add(bFiltered ? 1 : 0);
			NumFiltered += bFiltered ? 1 : 0;
		}

		TArray<FAssetData> Records;
		// Beside Records, one flag each; most projects have none set, which keeps queries on the fast path.
		TArray<uint8> Filtered;
		int32 NumFiltered = 0;
		TArray<FAssetData> NotYetGathered;
		TArray<uint8> NotYetGatheredFiltered;
		bool bDeferGather = false;
		// A deferred registry's first search has started its gather.
		bool bGatherStarted = false;
		StandIn::FInMemoryTagsFn InMemoryTags = nullptr;
		// As in the engine, the initial search counts as completed until one starts.
		bool bInitialSearchCompleted = true;
	};
} // namespace

namespace UE::AssetRegistry::Private
{
	// The one registry of the process.
	class FAssetRegistryImpl
	{
	public:
		static FRegistry& Get()
		{
			static FRegistry Registry;
			return Registry;
		}
	};
} // namespace UE::AssetRegistry::Private

IAssetRegistry& FAssetRegistryModule::Get() const
{
	return UE::AssetRegistry::Private::FAssetRegistryImpl::Get();
}

void StandIn::FAssetRegistryContent::AddAsset(const FAssetData& AssetData, bool bFiltered)
{
	FRegistry& Registry = UE::AssetRegistry::Private::FAssetRegistryImpl::Get();
	if (Registry.bDeferGather)
	{
		Registry.NotYetGathered.Add(AssetData);
		Registry.NotYetGatheredFiltered.Add(bFiltered ? 1 : 0);
	}
	else
	{
		Registry.Add(AssetData, bFiltered);
	}
}

void StandIn::FAssetRegistryContent::SetInMemoryTags(FInMemoryTagsFn InMemoryTags)
{
	UE::AssetRegistry::Private::FAssetRegistryImpl::Get().InMemoryTags = InMemoryTags;
}

void StandIn::FAssetRegistryContent::Reserve(int32 NumAssets)
{
	FRegistry& Registry = UE::AssetRegistry::Private::FAssetRegistryImpl::Get();
	Registry.Records.Reserve(NumAssets);
	Registry.Filtered.Reserve(NumAssets);
}

void StandIn::FAssetRegistryContent::Reset()
{
	FRegistry& Registry = UE::AssetRegistry::Private::FAssetRegistryImpl::Get();
	Registry.Records.Empty();
	Registry.Filtered.Empty();
	Registry.NumFiltered = 0;
	Registry.NotYetGathered.Empty();
	Registry.NotYetGatheredFiltered.Empty();
	Registry.bDeferGather = false;
	Registry.bGatherStarted = false;
	Registry.bInitialSearchCompleted = true;
}

void StandIn::FAssetRegistryContent::DeferGatherUntilSearch()
{
	UE::AssetRegistry::Private::FAssetRegistryImpl::Get().bDeferGather = true;
}

void StandIn::FAssetRegistryContent::BeginDiscovery()
{
	UE::AssetRegistry::Private::FAssetRegistryImpl::Get().bInitialSearchCompleted = false;
}

IMPLEMENT_MODULE(FAssetRegistryModule, AssetRegistry)
