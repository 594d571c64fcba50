#pragma once

// Stand-in only: the packages on "disk" that LoadPackage reads, and the objects it has loaded
// from them. Tests and the stand-in editor describe a project's content here (through the
// ProjectContent module); the engine would read .uasset files instead.
#include "CoreMinimal.h"

class UClass;
class UObject;
class UPackage;

namespace StandIn
{
	// What happens when a package is asked for.
	enum class EPackageState : uint8
	{
		// Loads into its objects on the first LoadPackage.
		OnDisk,
		// Every LoadPackage of it fails.
		FailsToLoad,
		// In memory and fully loaded from the start; LoadPackage is not needed.
		Loaded,
	};

	// Fills an object the store has just constructed, from the description Cookie stands for.
	typedef void (*FPopulateObjectFn)(UObject* Object, uint32 Cookie);

	// Not thread-safe: the editor asks for packages from the game thread only.
	class COREUOBJECT_API FPackageStore
	{
	public:
		// Describes one object of a package. The first object described in a package decides its
		// state; an object added to a package that is loaded already is constructed at once.
		static void AddObject(FName PackageName, FName ObjectName, UClass* Class, EPackageState State, FPopulateObjectFn Populate, uint32 Cookie);
		static void Reserve(int32 NumObjects);

		// The loaded object of that name in the package, or null when it is not loaded.
		static UObject* FindObject(const UPackage* Package, FName ObjectName);
		static UObject* FindObject(FName PackageName, FName ObjectName);

		// How many times LoadPackage was asked for the package (successful or not, needed or not).
		static int32 GetLoadRequestCount(FName PackageName);
		// LoadPackage calls for any package, known to the store or not.
		static int64 GetTotalLoadRequestCount();

		// Destroys every object the store loaded, marks their packages unloaded and forgets every
		// description and count.
		static void Reset();
	};
} // namespace StandIn
