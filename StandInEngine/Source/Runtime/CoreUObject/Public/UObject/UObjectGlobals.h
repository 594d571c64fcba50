#pragma once

#include "UObject/Class.h"
#include "UObject/Package.h"

class FArchive;
class FLinkerInstancingContext;

// Finds the package of that name, creating it when there is none.
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);

// Loads the package and everything in it synchronously; a package already fully loaded is
// returned as it is. Null when the package does not exist or fails to load. The stand-in reads
// packages from its package store (StandIn/PackageStore.h), so the reader override and the
// instancing context are not used.
COREUOBJECT_API UPackage* LoadPackage(UPackage* InOuter, const TCHAR* InLongPackageName, uint32 LoadFlags, FArchive* InReaderOverride = nullptr,
                                      const FLinkerInstancingContext* InstancingContext = nullptr);

template <class T>
T* NewObject(UObject* Outer = nullptr, const UClass* Class = T::StaticClass(), FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	return static_cast<T*>(Class->StandInConstruct(Outer, Name, Flags));
}

template <class T>
T* GetMutableDefault()
{
	return static_cast<T*>(T::StaticClass()->GetDefaultObject());
}

template <class T>
const T* GetDefault()
{
	return static_cast<const T*>(T::StaticClass()->GetDefaultObject());
}
