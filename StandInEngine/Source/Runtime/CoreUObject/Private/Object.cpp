/*
 * Builds the core reflection classes and keeps the registries of packages and compiled-in classes.
 * Class objects are themselves objects of UClass and live in packages of class UPackage, so the
 * first classes are built before either class object exists. They are recorded and given their
 * class once UClass::StaticClass runs. Packages made early get theirs once UPackage::StaticClass
 * runs, and the static initialiser at the end forces that order when the library loads. Packages
 * are found by name through one locked map, and FRegisterCompiledInClass keeps a list of
 * StaticClass functions that GetDerivedClasses calls to list subclasses.
 */
#include "UObject/Object.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <mutex>
#include <unordered_map>

namespace
{
	// Null until UPackage::StaticClass runs; CreatePackage reads it, so packages made before then
	// start with no class.
	UClass* GPackageClass = nullptr;
	UClass* GClassClass = nullptr;

	// Function-local, as classes of other files may be built during static initialisation.
	TArray<UClass*>& ClassesBuiltBeforeClassClass()
	{
		static TArray<UClass*> Classes;
		return Classes;
	}

	struct FPackageRegistry
	{
		// Recursive because CreatePackage calls FindPackage while already holding it.
		std::recursive_mutex Mutex;
		std::unordered_map<FString, UPackage*, FStandInTypeHasher> ByName;

		static FPackageRegistry& Get()
		{
			static FPackageRegistry Registry;
			return Registry;
		}
	};

	struct FClassRegistry
	{
		std::mutex Mutex;
		// Functions rather than classes, so registering builds nothing; GetDerivedClasses calls
		// them when asked.
		TArray<UClass* (*)()> StaticClassFns;

		static FClassRegistry& Get()
		{
			static FClassRegistry Registry;
			return Registry;
		}
	};
} // namespace

UClass* UObject::StaticClass()
{
	// The root class, with no super class; its constructor makes a plain UObject. It is built
	// before the Class class exists, so it joins the early list.
	static UClass* Class = new UClass(
	    TEXT("Object"), nullptr, TEXT("/Script/CoreUObject"), CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, +[]() -> UObject* { return new UObject(); });
	return Class;
}

void UObject::GetResourceSizeEx(FResourceSizeEx& /*CumulativeResourceSize*/)
{
}

FString UObjectBaseUtility::GetPathName() const
{
	const UObject* Outer = GetOuter();
	if (!Outer)
	{
		// An object with no outer, such as a package, is its own full path.
		return GetName();
	}
	// A package's direct children join with '.', deeper ones with ':' as the engine does.
	const TCHAR* Separator = (Outer->GetOuter() == nullptr) ? TEXT(".") : TEXT(":");
	return Outer->GetPathName() + Separator + GetName();
}

UPackage* UObjectBaseUtility::GetPackage() const
{
	const UObjectBaseUtility* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return const_cast<UPackage*>(static_cast<const UPackage*>(static_cast<const UObject*>(Top)));
}

bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
	// An object with a null class, as early class objects have before UClass exists, is never an A
	// of anything.
	return GetClass() && GetClass()->IsChildOf(SomeBase);
}

UClass* UField::StaticClass()
{
	// Abstract and without a constructor, so StandInConstruct never makes one.
	static UClass* Class = new UClass(TEXT("Field"), UObject::StaticClass(), TEXT("/Script/CoreUObject"), CLASS_Native | CLASS_Intrinsic | CLASS_Abstract, CASTCLASS_None, nullptr);
	return Class;
}

UClass* UStruct::StaticClass()
{
	static UClass* Class = new UClass(TEXT("Struct"), UField::StaticClass(), TEXT("/Script/CoreUObject"), CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, nullptr);
	return Class;
}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	// Walks the super struct chain; a struct counts as its own child, and a null SomeBase never
	// matches.
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

// Class objects are objects of the class UClass, which itself needs the classes it derives from
// first; those few get their class once it exists.
UClass* UClass::StaticClass()
{
	static UClass* Class = []()
	{
		UClass* ClassClass = new UClass(TEXT("Class"), UStruct::StaticClass(), TEXT("/Script/CoreUObject"), CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, nullptr);
		GClassClass = ClassClass;
		for (UClass* Early : ClassesBuiltBeforeClassClass())
		{
			// The list also holds the Class class itself, whose constructor ran while GClassClass
			// was still null, so here it becomes its own class. Each object keeps its outer, name
			// and flags.
			Early->StandInInitialize(ClassClass, Early->GetOuter(), Early->GetFName(), Early->GetFlags());
		}
		ClassesBuiltBeforeClassClass().Empty();
		return ClassClass;
	}();
	return Class;
}

UClass::UClass(const TCHAR* InName, UClass* InSuperClass, const TCHAR* InPackageName, EClassFlags InClassFlags, EClassCastFlags InCastFlags, FStandInClassConstructor InConstructor)
    : ClassFlags(InClassFlags)
    , ClassCastFlags(InCastFlags)
    , ClassConstructor(InConstructor)
{
	SuperStruct = InSuperClass;
	// Later calls return the existing package, so all core classes share "/Script/CoreUObject";
	// its flags are set again each time.
	UPackage* Package = CreatePackage(InPackageName);
	Package->SetPackageFlags(PKG_CompiledIn);
	Package->MarkAsFullyLoaded();
	StandInInitialize(GClassClass, Package, FName(InName), RF_Public | RF_Standalone | RF_MarkAsNative);
	if (!GClassClass)
	{
		ClassesBuiltBeforeClassClass().Add(this);
	}
}

UObject* UClass::GetDefaultObject() const
{
	// Made on the first call and cached; a class without a constructor returns null on every call.
	if (!ClassDefaultObject && ClassConstructor)
	{
		// Named "Default__" plus the class name, e.g. "Default__Object", and placed in the class's
		// package.
		ClassDefaultObject = StandInConstruct(GetOuter(), FName(*(FString(TEXT("Default__")) + GetName())), RF_Public | RF_ClassDefaultObject);
	}
	return ClassDefaultObject;
}

UObject* UClass::StandInConstruct(UObject* Outer, FName Name, EObjectFlags Flags) const
{
	if (!ClassConstructor || HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	UObject* Object = ClassConstructor();
	// With no name given, a per-class counter makes "Object_0", "Object_1", and so on.
	const FName ObjectName = Name.IsNone() ? FName(*FString::Printf(TEXT("%s_%d"), *GetName(), ClassUnique++)) : Name;
	Object->StandInInitialize(const_cast<UClass*>(this), Outer, ObjectName, Flags);
	return Object;
}

FRegisterCompiledInClass::FRegisterCompiledInClass(UClass* (*InStaticClass)())
    : StaticClassFn(InStaticClass)
{
	FClassRegistry& Registry = FClassRegistry::Get();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	Registry.StaticClassFns.Add(InStaticClass);
}

FRegisterCompiledInClass::~FRegisterCompiledInClass()
{
	FClassRegistry& Registry = FClassRegistry::Get();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	Registry.StaticClassFns.Remove(StaticClassFn);
}

TArray<UClass*> StandIn::GetDerivedClasses(const UClass* BaseClass)
{
	TArray<UClass* (*)()> Fns;
	{
		FClassRegistry& Registry = FClassRegistry::Get();
		std::lock_guard<std::mutex> Lock(Registry.Mutex);
		// Copied under the lock, so the StaticClass functions, which may build classes, run
		// without the lock held.
		Fns = Registry.StaticClassFns;
	}
	TArray<UClass*> Result;
	for (UClass* (*Fn)() : Fns)
	{
		UClass* Class = Fn();
		// The base itself is left out; classes derived at any depth below it are kept.
		if (Class != BaseClass && Class->IsChildOf(BaseClass))
		{
			Result.Add(Class);
		}
	}
	return Result;
}

// The first class objects need packages before the package class exists; those packages get their
// class once it does.
UClass* UPackage::StaticClass()
{
	static UClass* Class = []()
	{
		UClass* PackageClass = new UClass(
		    TEXT("Package"), UObject::StaticClass(), TEXT("/Script/CoreUObject"), CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, +[]() -> UObject* { return new UPackage(); });
		GPackageClass = PackageClass;
		FPackageRegistry& Registry = FPackageRegistry::Get();
		std::lock_guard<std::recursive_mutex> Lock(Registry.Mutex);
		for (auto& [Name, Package] : Registry.ByName)
		{
			// Packages keep their names and flags; their outer stays null.
			Package->StandInInitialize(PackageClass, nullptr, Package->GetFName(), Package->GetFlags());
		}
		return PackageClass;
	}();
	return Class;
}

UPackage* FindPackage(UObject* /*InOuter*/, const TCHAR* PackageName)
{
	FPackageRegistry& Registry = FPackageRegistry::Get();
	std::lock_guard<std::recursive_mutex> Lock(Registry.Mutex);
	const auto It = Registry.ByName.find(FString(PackageName));
	return It == Registry.ByName.end() ? nullptr : It->second;
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	FPackageRegistry& Registry = FPackageRegistry::Get();
	std::lock_guard<std::recursive_mutex> Lock(Registry.Mutex);
	// FindPackage takes the same lock again, which the recursive mutex allows.
	if (UPackage* Existing = FindPackage(nullptr, PackageName))
	{
		return Existing;
	}
	UPackage* Package = new UPackage();
	Registry.ByName.emplace(FString(PackageName), Package);
	// Before the Package class exists this is null; UPackage::StaticClass gives such packages
	// their class later.
	Package->StandInInitialize(GPackageClass, nullptr, FName(PackageName), RF_Public);
	return Package;
}

// Builds the core classes when the library loads, in the one order that needs no package class
// before it exists.
static FRegisterCompiledInClass Z_Register_UPackage(&UPackage::StaticClass);
// The comma operator runs UPackage::StaticClass before UClass::StaticClass.
[[maybe_unused]] static UClass* const GCoreClassesBuilt = (UPackage::StaticClass(), UClass::StaticClass());
