/*
 * Implements the field reflection that properties use: each field class object records its super
 * class, and IsChildOf walks that chain to answer type tests. FField keeps an owner struct, a name
 * and a metadata map keyed by FName, and lookups of a missing key fall back to one shared empty
 * string. Each property kind's StaticClass builds its class object once, parented to FProperty's,
 * which is parented to FField's. Each constructor passes its own class up, so casts can tell the
 * kinds apart.
 */
#include "UObject/Field.h"

#include "UObject/UnrealType.h"

namespace
{
	const FString& EmptyMetaDataValue()
	{
		// Function-local static, so GetMetaData can return a reference for a missing key that
		// stays valid for the whole process.
		static const FString Empty;
		return Empty;
	}
} // namespace

FFieldClass::FFieldClass(FFieldClass* InSuperClass)
    : SuperClass(InSuperClass)
{
}

bool FFieldClass::IsChildOf(const FFieldClass* InClass) const
{
	// Starts at this class, so a class counts as a child of itself; a null InClass never matches,
	// because the loop stops before comparing a null class.
	for (const FFieldClass* Class = this; Class; Class = Class->SuperClass)
	{
		if (Class == InClass)
		{
			return true;
		}
	}
	return false;
}

FFieldClass* FField::StaticClass()
{
	// The root of the field class chain, with no super class.
	static FFieldClass Class(nullptr);
	return &Class;
}

// The engine's constructor takes the field's object flags; nothing the stand-in does reads them.
FField::FField(FFieldClass* InClass, UStruct* InOwner, FName InName, EObjectFlags /*InObjectFlags*/)
    : ClassPrivate(InClass)
    , Owner(InOwner)
    , NamePrivate(InName)
{
}

UClass* FField::GetOwnerClass() const
{
	// Null both when there is no owner and when the owner is a struct that is not a class.
	return (Owner && Owner->IsA(UClass::StaticClass())) ? static_cast<UClass*>(Owner) : nullptr;
}

const FString& FField::GetMetaData(const TCHAR* Key) const
{
	return GetMetaData(FName(Key));
}

const FString& FField::GetMetaData(const FName& Key) const
{
	// A missing key gives the shared empty string, so an empty value and an absent key look the
	// same here; HasMetaData tells them apart.
	const FString* Value = MetaDataMap.Find(Key);
	return Value ? *Value : EmptyMetaDataValue();
}

bool FField::HasMetaData(const TCHAR* Key) const
{
	return HasMetaData(FName(Key));
}

bool FField::HasMetaData(const FName& Key) const
{
	return MetaDataMap.Contains(Key);
}

void FField::SetMetaData(const TCHAR* Key, const TCHAR* InValue)
{
	// TMap::Add replaces the value of a key that is already present, so the last value set wins.
	MetaDataMap.Add(FName(Key), FString(InValue));
}

FFieldClass* FProperty::StaticClass()
{
	// Parented to FField's class, so every property kind is also a child of FField.
	static FFieldClass Class(FField::StaticClass());
	return &Class;
}

FProperty::FProperty(FFieldClass* InClass, UStruct* InOwner, FName InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, int32 InElementSize)
    : FField(InClass, InOwner, InName, InObjectFlags)
    , ElementSize(InElementSize)
    , PropertyFlags(InFlags)
    , Offset_Internal(InOffset)
{
}

FFieldClass* FFloatProperty::StaticClass()
{
	static FFieldClass Class(FProperty::StaticClass());
	return &Class;
}

FFloatProperty::FFloatProperty(UStruct* InOwner, FName InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags)
    : TProperty_Numeric<float>(StaticClass(), InOwner, InName, InObjectFlags, InOffset, InFlags)
{
}

FString FFloatProperty::GetCPPType(FString* /*ExtendedTypeText*/, uint32 /*CPPExportFlags*/) const
{
	return TEXT("float");
}

FFieldClass* FIntProperty::StaticClass()
{
	static FFieldClass Class(FProperty::StaticClass());
	return &Class;
}

FIntProperty::FIntProperty(UStruct* InOwner, FName InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags)
    : TProperty_Numeric<int32>(StaticClass(), InOwner, InName, InObjectFlags, InOffset, InFlags)
{
}

FString FIntProperty::GetCPPType(FString* /*ExtendedTypeText*/, uint32 /*CPPExportFlags*/) const
{
	return TEXT("int32");
}

FFieldClass* FBoolProperty::StaticClass()
{
	static FFieldClass Class(FProperty::StaticClass());
	return &Class;
}

// The element size is one bool.
FBoolProperty::FBoolProperty(UStruct* InOwner, FName InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags)
    : FProperty(StaticClass(), InOwner, InName, InObjectFlags, InOffset, InFlags, (int32)sizeof(bool))
{
}

FString FBoolProperty::GetCPPType(FString* /*ExtendedTypeText*/, uint32 /*CPPExportFlags*/) const
{
	return TEXT("bool");
}
