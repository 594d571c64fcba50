#pragma once

#include "UObject/Object.h"

class UPackage;

typedef UObject* (*FStandInClassConstructor)();

class COREUOBJECT_API UField : public UObject
{
public:
	static UClass* StaticClass();
};

class COREUOBJECT_API UStruct : public UField
{
public:
	static UClass* StaticClass();
	UStruct* GetSuperStruct() const { return SuperStruct; }
	bool IsChildOf(const UStruct* SomeBase) const;

protected:
	UStruct* SuperStruct = nullptr;
};

// A class: its name, its super class, its flags, its package and how to construct an instance.
class COREUOBJECT_API UClass : public UStruct
{
public:
	static UClass* StaticClass();

	// Builds a class object in the script package of that name (created when missing).
	UClass(const TCHAR* InName, UClass* InSuperClass, const TCHAR* InPackageName, EClassFlags InClassFlags, EClassCastFlags InCastFlags, FStandInClassConstructor InConstructor);

	UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
	bool IsChildOf(const UClass* SomeBase) const { return UStruct::IsChildOf(SomeBase); }
	template <class T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}
	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }
	// The class default object, constructed on first use.
	UObject* GetDefaultObject() const;
	// A new instance of this class, or null for an abstract class.
	UObject* StandInConstruct(UObject* Outer, FName Name, EObjectFlags Flags) const;

	EClassFlags ClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	FStandInClassConstructor ClassConstructor = nullptr;

private:
	mutable UObject* ClassDefaultObject = nullptr;
};

// Registers a compiled-in class for as long as its library is loaded, so code that walks every
// class (the editor's subsystem collection) finds it.
struct COREUOBJECT_API FRegisterCompiledInClass
{
	explicit FRegisterCompiledInClass(UClass* (*InStaticClass)());
	~FRegisterCompiledInClass();
	UClass* (*StaticClassFn)();
};

namespace StandIn
{
	// Every registered class derived from the base (the base itself excluded), in registration order.
	COREUOBJECT_API TArray<UClass*> GetDerivedClasses(const UClass* BaseClass);
}

// Declares a stand-in engine class's reflection members by hand, as GENERATED_BODY would.
#define STANDIN_DECLARE_CLASS(TClass, TSuperClass, TApi) \
public: \
	typedef TSuperClass Super; \
	typedef TClass ThisClass; \
	static UClass* StaticClass(); \
	TClass() = default; \
	TClass(FVTableHelper& Helper) \
		: Super(Helper) \
	{ \
	}

#define STANDIN_IMPLEMENT_CLASS(TClass, ClassName, PackageName, Flags) \
	UClass* TClass::StaticClass() \
	{ \
		static UClass* Class = new UClass(TEXT(ClassName), TClass::Super::StaticClass(), TEXT(PackageName), (EClassFlags)(Flags), CASTCLASS_None, \
			(((Flags)&CLASS_Abstract) ? (FStandInClassConstructor) nullptr : +[]() -> UObject* { return new TClass(); })); \
		return Class; \
	} \
	static FRegisterCompiledInClass Z_Register_##TClass(&TClass::StaticClass);
