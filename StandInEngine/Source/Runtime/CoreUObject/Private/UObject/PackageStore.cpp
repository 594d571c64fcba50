#include "StandIn/PackageStore.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/PackageStoreInternal.h"
#include "UObject/UObjectGlobals.h"

#include <vector>

namespace
{
	using namespace StandIn;

	constexpr uint32 NoEntry = 0xffffffffu;

	// One described object. The first entry of a package also carries the package's state, its
	// load count and the end of its chain.
	struct FObjectEntry
	{
		FName PackageName;
		FName ObjectName;
		UClass* Class = nullptr;
		FPopulateObjectFn Populate = nullptr;
		UObject* Loaded = nullptr;
		// The package object once it exists; package objects live as long as the process.
		UPackage* Package = nullptr;
		uint32 Cookie = 0;
		uint32 NextInPackage = NoEntry;
		uint32 LastInPackage = NoEntry;
		int32 LoadRequests = 0;
		EPackageState State = EPackageState::OnDisk;
	};

	// Package names to their first entry by open addressing on the name's index, so a million
	// packages cost one flat array rather than a million allocations.
	class FPackageIndex
	{
	public:
		uint32 Find(FName Name) const
		{
			if (Slots.empty() || Name.IsNone())
			{
				return NoEntry;
			}
			const uint32 Key = Name.GetComparisonIndex();
			for (size_t Slot = Hash(Key);; Slot = (Slot + 1) & (Slots.size() - 1))
			{
				if (Slots[Slot].Key == Key)
				{
					return Slots[Slot].Entry;
				}
				if (Slots[Slot].Key == 0)
				{
					return NoEntry;
				}
			}
		}

		// The name must not be in the index yet.
		void Insert(FName Name, uint32 Entry)
		{
			Reserve(Used + 1);
			Place(Name.GetComparisonIndex(), Entry);
			++Used;
		}

		void Reserve(size_t NumKeys)
		{
			// At most half full, so probe runs stay short.
			if (NumKeys * 2 <= Slots.size())
			{
				return;
			}
			size_t NewSize = 16;
			while (NewSize < NumKeys * 2)
			{
				NewSize *= 2;
			}
			std::vector<FSlot> Old(NewSize);
			Old.swap(Slots);
			for (const FSlot& Slot : Old)
			{
				if (Slot.Key != 0)
				{
					Place(Slot.Key, Slot.Entry);
				}
			}
		}

		void Clear()
		{
			std::vector<FSlot>().swap(Slots);
			Used = 0;
		}

	private:
		// Key 0 is the None name, which is never a package name, so it marks a free slot.
		struct FSlot
		{
			uint32 Key = 0;
			uint32 Entry = NoEntry;
		};

		// Name indices are handed out in the order names are first made, which is mostly the order
		// the registry lists its records in. Sixteen consecutive indices keep sixteen neighbouring
		// slots, so consecutive records probe the same cache lines rather than a different page of
		// a million-package table each; the groups themselves are spread as by any hash, so no
		// long runs form.
		size_t Hash(uint32 Key) const { return (size_t)((((Key >> 4) * 2654435761u) << 4) | (Key & 15u)) & (Slots.size() - 1); }

		void Place(uint32 Key, uint32 Entry)
		{
			size_t Slot = Hash(Key);
			while (Slots[Slot].Key != 0)
			{
				Slot = (Slot + 1) & (Slots.size() - 1);
			}
			Slots[Slot] = FSlot{Key, Entry};
		}

		std::vector<FSlot> Slots;
		size_t Used = 0;
	};

	struct FStore
	{
		std::vector<FObjectEntry> Entries;
		FPackageIndex Index;
		int64 TotalLoadRequests = 0;

		static FStore& Get()
		{
			static FStore Store;
			return Store;
		}
	};

	void Construct(FObjectEntry& Entry, UPackage* Package)
	{
		if (Entry.Loaded || !Entry.Class)
		{
			return;
		}
		Entry.Loaded = Entry.Class->StandInConstruct(Package, Entry.ObjectName, RF_Public | RF_Standalone);
		if (Entry.Loaded && Entry.Populate)
		{
			Entry.Populate(Entry.Loaded, Entry.Cookie);
		}
	}

	UPackage* LoadWholePackage(FStore& Store, uint32 Head)
	{
		FObjectEntry& First = Store.Entries[Head];
		if (!First.Package)
		{
			First.Package = CreatePackage(*First.PackageName.ToString());
		}
		UPackage* Package = First.Package;
		for (uint32 At = Head; At != NoEntry; At = Store.Entries[At].NextInPackage)
		{
			Construct(Store.Entries[At], Package);
		}
		Package->MarkAsFullyLoaded();
		return Package;
	}

	UPackage* FindFullyLoadedPackage(FName PackageName)
	{
		UPackage* Package = StandIn::Private::FindPackageInMemory(PackageName);
		return (Package && Package->IsFullyLoaded()) ? Package : nullptr;
	}
} // namespace

UPackage* StandIn::Private::FindPackageInMemory(FName PackageName)
{
	FStore& Store = FStore::Get();
	const uint32 Head = Store.Index.Find(PackageName);
	if (Head != NoEntry && Store.Entries[Head].Package)
	{
		return Store.Entries[Head].Package;
	}
	UPackage* Package = FindPackage(nullptr, *PackageName.ToString());
	if (Head != NoEntry)
	{
		Store.Entries[Head].Package = Package;
	}
	return Package;
}

void StandIn::FPackageStore::AddObject(FName PackageName, FName ObjectName, UClass* Class, EPackageState State, FPopulateObjectFn Populate, uint32 Cookie)
{
	if (PackageName.IsNone())
	{
		// No package name, no package: nothing could ever ask for it.
		return;
	}
	FStore& Store = FStore::Get();
	const uint32 Added = (uint32)Store.Entries.size();
	FObjectEntry& Entry = Store.Entries.emplace_back();
	Entry.PackageName = PackageName;
	Entry.ObjectName = ObjectName;
	Entry.Class = Class;
	Entry.Populate = Populate;
	Entry.Cookie = Cookie;

	const uint32 Head = Store.Index.Find(PackageName);
	if (Head == NoEntry)
	{
		Entry.State = State;
		Entry.LastInPackage = Added;
		Store.Index.Insert(PackageName, Added);
		if (State == EPackageState::Loaded)
		{
			LoadWholePackage(Store, Added);
		}
		return;
	}
	FObjectEntry& First = Store.Entries[Head];
	Store.Entries[First.LastInPackage].NextInPackage = Added;
	First.LastInPackage = Added;
	if (UPackage* Package = FindFullyLoadedPackage(PackageName))
	{
		Construct(Store.Entries[Added], Package);
	}
}

void StandIn::FPackageStore::Reserve(int32 NumObjects)
{
	FStore& Store = FStore::Get();
	Store.Entries.reserve((size_t)NumObjects);
	Store.Index.Reserve((size_t)NumObjects);
}

UObject* StandIn::FPackageStore::FindObject(FName PackageName, FName ObjectName)
{
	FStore& Store = FStore::Get();
	for (uint32 At = Store.Index.Find(PackageName); At != NoEntry; At = Store.Entries[At].NextInPackage)
	{
		if (Store.Entries[At].ObjectName == ObjectName)
		{
			return Store.Entries[At].Loaded;
		}
	}
	return nullptr;
}

UObject* StandIn::FPackageStore::FindObject(const UPackage* Package, FName ObjectName)
{
	return Package ? FindObject(Package->GetFName(), ObjectName) : nullptr;
}

int32 StandIn::FPackageStore::GetLoadRequestCount(FName PackageName)
{
	FStore& Store = FStore::Get();
	const uint32 Head = Store.Index.Find(PackageName);
	return Head == NoEntry ? 0 : Store.Entries[Head].LoadRequests;
}

int64 StandIn::FPackageStore::GetTotalLoadRequestCount()
{
	return FStore::Get().TotalLoadRequests;
}

void StandIn::FPackageStore::Reset()
{
	FStore& Store = FStore::Get();
	for (FObjectEntry& Entry : Store.Entries)
	{
		delete Entry.Loaded;
		Entry.Loaded = nullptr;
		if (Entry.Package)
		{
			// Package objects live as long as the process; emptied, they load again next time.
			Entry.Package->MarkAsUnloaded();
		}
	}
	std::vector<FObjectEntry>().swap(Store.Entries);
	Store.Index.Clear();
	Store.TotalLoadRequests = 0;
}

UPackage* LoadPackage(UPackage* /*InOuter*/, const TCHAR* InLongPackageName, uint32 /*LoadFlags*/, FArchive* /*InReaderOverride*/,
                      const FLinkerInstancingContext* /*InstancingContext*/)
{
	FStore& Store = FStore::Get();
	++Store.TotalLoadRequests;
	if (!InLongPackageName)
	{
		return nullptr;
	}
	const uint32 Head = Store.Index.Find(FName(InLongPackageName, FNAME_Find));
	if (Head == NoEntry)
	{
		return nullptr;
	}
	FObjectEntry& First = Store.Entries[Head];
	++First.LoadRequests;
	if (First.State == EPackageState::FailsToLoad)
	{
		return nullptr;
	}
	if (UPackage* Package = FindFullyLoadedPackage(First.PackageName))
	{
		return Package;
	}
	return LoadWholePackage(Store, Head);
}
