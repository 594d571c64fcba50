#pragma once

#include "Containers/EnumAsByte.h"
#include "UObject/Object.h"
#include "UObject/ReflectedTypeAccessors.h"
#include "UObject/Script.h"

class FField;
class FProperty;
class UClass;
class UPackage;

typedef UObject* (*FStandInClassConstructor)();

namespace EIncludeSuperFlag
{
	enum Type
	{
		ExcludeSuper,
		IncludeSuper
	};
} // namespace EIncludeSuperFlag

// A reflected object: a class or a function. Carries the editor-only metadata (tooltips, clamps).
class COREUOBJECT_API UField : public UObject
{
public:
	static UClass* StaticClass();

	// The value for the key, or an empty string when the field has none.
	const FString& GetMetaData(const TCHAR* Key) const;
	const FString& GetMetaData(const FName& Key) const;
	bool HasMetaData(const TCHAR* Key) const;
	bool HasMetaData(const FName& Key) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue);

	// The next field of the owning struct, in declaration order.
	UField* Next = nullptr;

private:
	TMap<FName, FString> MetaData;
};

class COREUOBJECT_API UStruct : public UField
{
public:
	static UClass* StaticClass();
	UStruct* GetSuperStruct() const { return SuperStruct; }
	bool IsChildOf(const UStruct* SomeBase) const;

	// The property of that name here or in a super struct, or null.
	FProperty* FindPropertyByName(FName InName) const;

	// Stand-in: appends to Children / ChildProperties, keeping declaration order; takes ownership.
	void StandInAddChild(UField* Child);
	void StandInAddProperty(FProperty* Property);

	// The struct's own functions and properties; a super struct's come through GetSuperStruct.
	UField* Children = nullptr;
	FField* ChildProperties = nullptr;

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
	// The class default object, constructed on first use.
	UObject* GetDefaultObject() const;
	// A new instance of this class, or null for an abstract class.
	UObject* StandInConstruct(UObject* Outer, FName Name, EObjectFlags Flags) const;

	// The function of that name declared here or, unless excluded, in a super class; or null.
	UFunction* FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;

	EClassFlags ClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	FStandInClassConstructor ClassConstructor = nullptr;

private:
	mutable UObject* ClassDefaultObject = nullptr;
	// The number of the next object made without a name, as the engine names them: <Class>_<N>.
	mutable int32 ClassUnique = 0;
};

// A reflected function. Every function here is native: calling it runs its thunk.
class COREUOBJECT_API UFunction : public UStruct
{
public:
	static UClass* StaticClass();

	UFunction(UClass* InOwnerClass, FName InName, EFunctionFlags InFunctionFlags, FNativeFuncPtr InFunc);

	UClass* GetOuterUClass() const;
	bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0; }
	FNativeFuncPtr GetNativeFunc() const { return Func; }
	// Runs the thunk on the object with the frame the caller built.
	void Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL);

	EFunctionFlags FunctionFlags = FUNC_None;
	// The thunks the header tool writes take no parameters.
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;

private:
	FNativeFuncPtr Func = nullptr;
};

// How UEnum's lookups by name match; the stand-in has only the default.
enum class EGetByNameFlags
{
	None = 0,
};

// A reflected enum: its entries' names and values in declaration order, hidden aliases included.
class COREUOBJECT_API UEnum : public UField
{
public:
	// How the C++ enum is written, which decides whether entry names carry an "EnumName::" prefix.
	enum class ECppForm
	{
		Regular,
		Namespaced,
		EnumClass,
	};

	// Stand-in: one entry, as the generated code lists it.
	struct FStandInEntry
	{
		const TCHAR* Name;
		int64 Value;
	};

	static UClass* StaticClass();

	// Stand-in: what the generated code builds for a UENUM, in the script package of that name.
	UEnum(const TCHAR* InName, const TCHAR* InPackageName, ECppForm InCppForm, const TArray<FStandInEntry>& InEntries);

	// The index of the first entry with that value, or INDEX_NONE.
	int32 GetIndexByValue(int64 InValue) const
	{
		for (int32 Index = 0; Index < Values.Num(); ++Index)
		{
			if (Values[Index] == InValue)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	// The first entry's name without an "EnumName::" prefix, or an empty string for an unknown value.
	FString GetNameStringByValue(int64 InValue) const;
	FString GetNameStringByIndex(int32 InIndex) const;
	// The value of the entry whose full name ("ETexturePowerOfTwoSetting::None") or short name
	// ("None") is the text, ignoring case; INDEX_NONE when none is.
	int64 GetValueByNameString(const FString& SearchString, EGetByNameFlags Flags = EGetByNameFlags::None) const;

private:
	ECppForm CppForm = ECppForm::Regular;
	TArray<FName> Names;
	// Names without an "EnumName::" prefix, beside Names.
	TArray<FName> ShortNames;
	TArray<int64> Values;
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
} // namespace StandIn

// Declares a stand-in engine class's reflection members by hand, as GENERATED_BODY would.
#define STANDIN_DECLARE_CLASS(TClass, TSuperClass, TApi)                                                                                                                           \
public:                                                                                                                                                                            \
	typedef TSuperClass Super;                                                                                                                                                     \
	typedef TClass ThisClass;                                                                                                                                                      \
	static UClass* StaticClass();                                                                                                                                                  \
	TClass() = default;                                                                                                                                                            \
	TClass(FVTableHelper& Helper)                                                                                                                                                  \
	    : Super(Helper)                                                                                                                                                            \
	{                                                                                                                                                                              \
	}

#define STANDIN_IMPLEMENT_CLASS(TClass, ClassName, PackageName, Flags)                                                                                                             \
	UClass* TClass::StaticClass()                                                                                                                                                  \
	{                                                                                                                                                                              \
		static UClass* Class = new UClass(TEXT(ClassName), TClass::Super::StaticClass(), TEXT(PackageName), (EClassFlags)(Flags), CASTCLASS_None,                                  \
		                                  (((Flags)&CLASS_Abstract) ? (FStandInClassConstructor) nullptr : +[]() -> UObject* { return new TClass(); }));                           \
		return Class;                                                                                                                                                              \
	}                                                                                                                                                                              \
	static FRegisterCompiledInClass Z_Register_##TClass(&TClass::StaticClass);
