/*
 * Gives reflected fields their metadata, lets structs and classes gather child fields and
 * functions and find them by name, and names enum entries. Children and properties are singly
 * linked lists through Next, appended at the tail, so the order of iteration is the order of
 * adding and every lookup is linear. UEnum keeps Names, Values and ShortNames as parallel arrays,
 * filled once in its constructor.
 */
#include "UObject/Class.h"

#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Static, so the reference GetMetaData returns for a missing key stays valid.
	const FString& EmptyMetaDataValue()
	{
		static const FString Empty;
		return Empty;
	}

	// Through a pointer to the link, an empty list (Head null) is handled like any other; each
	// append walks the whole list.
	template <typename FieldType>
	void AppendToList(FieldType*& Head, FieldType* Item)
	{
		FieldType** Tail = &Head;
		while (*Tail)
		{
			Tail = &(*Tail)->Next;
		}
		*Tail = Item;
	}
} // namespace

const FString& UField::GetMetaData(const TCHAR* Key) const
{
	// FName's default FNAME_Add puts the key in the name table even when it is only being looked
	// up.
	return GetMetaData(FName(Key));
}

const FString& UField::GetMetaData(const FName& Key) const
{
	const FString* Value = MetaData.Find(Key);
	// A missing key gives the same empty string as a key set to empty; HasMetaData tells them
	// apart.
	return Value ? *Value : EmptyMetaDataValue();
}

bool UField::HasMetaData(const TCHAR* Key) const
{
	return HasMetaData(FName(Key));
}

bool UField::HasMetaData(const FName& Key) const
{
	return MetaData.Contains(Key);
}

void UField::SetMetaData(const TCHAR* Key, const TCHAR* InValue)
{
	MetaData.Add(FName(Key), FString(InValue));
}

FProperty* UStruct::FindPropertyByName(FName InName) const
{
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		// The first property with the name wins.
		if (It->GetFName() == InName)
		{
			return *It;
		}
	}
	return nullptr;
}

void UStruct::StandInAddChild(UField* Child)
{
	AppendToList(Children, Child);
}

void UStruct::StandInAddProperty(FProperty* Property)
{
	// Converted first so AppendToList deduces FField from both arguments; with an FProperty* the
	// two arguments would deduce different types.
	FField* Field = Property;
	AppendToList(ChildProperties, Field);
}

UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
	const EFieldIteratorFlags::SuperClassFlags SuperFlags = IncludeSuper == EIncludeSuperFlag::IncludeSuper ? EFieldIteratorFlags::IncludeSuper : EFieldIteratorFlags::ExcludeSuper;
	for (TFieldIterator<UFunction> It(this, SuperFlags); It; ++It)
	{
		if (It->GetFName() == InName)
		{
			return *It;
		}
	}
	return nullptr;
}

UClass* UFunction::StaticClass()
{
	// Made on the first call and never freed; the function-local static is initialised once even
	// with several threads.
	static UClass* Class = new UClass(TEXT("Function"), UStruct::StaticClass(), TEXT("/Script/CoreUObject"), CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, nullptr);
	return Class;
}

UFunction::UFunction(UClass* InOwnerClass, FName InName, EFunctionFlags InFunctionFlags, FNativeFuncPtr InFunc)
    : FunctionFlags(InFunctionFlags)
    , Func(InFunc)
{
	// The owner class becomes the function's outer, which GetOuterUClass reads back.
	StandInInitialize(UFunction::StaticClass(), InOwnerClass, InName, RF_Public | RF_MarkAsNative);
}

UClass* UFunction::GetOuterUClass() const
{
	UObject* Outer = GetOuter();
	// Null when the function's outer is not a class.
	return (Outer && Outer->IsA(UClass::StaticClass())) ? static_cast<UClass*>(Outer) : nullptr;
}

void UFunction::Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL)
{
	// A function built without a native pointer must never be invoked.
	check(Func);
	(*Func)(Obj, Stack, RESULT_PARAM);
}

UClass* UEnum::StaticClass()
{
	static UClass* Class = new UClass(TEXT("Enum"), UField::StaticClass(), TEXT("/Script/CoreUObject"), CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, nullptr);
	return Class;
}

UEnum::UEnum(const TCHAR* InName, const TCHAR* InPackageName, ECppForm InCppForm, const TArray<FStandInEntry>& InEntries)
    : CppForm(InCppForm)
{
	UPackage* Package = CreatePackage(InPackageName);
	StandInInitialize(UEnum::StaticClass(), Package, FName(InName), RF_Public | RF_Standalone | RF_MarkAsNative);
	// Entries are kept in the order given, so index i of Names and Values is entry i.
	for (const FStandInEntry& Entry : InEntries)
	{
		Names.Add(FName(Entry.Name));
		Values.Add(Entry.Value);
	}
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		// Built after all names are in; for a namespaced form "EColor::Red" gives "Red", and for
		// Regular the short name is the full one.
		ShortNames.Add(FName(*GetNameStringByIndex(Index)));
	}
}

FString UEnum::GetNameStringByValue(int64 InValue) const
{
	const int32 Index = GetIndexByValue(InValue);
	// A value no entry has gives an empty string.
	return Index == INDEX_NONE ? FString() : GetNameStringByIndex(Index);
}

FString UEnum::GetNameStringByIndex(int32 InIndex) const
{
	if (!Names.IsValidIndex(InIndex))
	{
		return FString();
	}
	const FString Name = Names[InIndex].ToString();
	if (CppForm == ECppForm::Regular)
	{
		return Name;
	}
	// Everything up to the first "::" is dropped: "EFoo::Bar" gives "Bar", and a name without "::"
	// comes back whole.
	const int32 Colons = Name.Find(FString(TEXT("::")), ESearchCase::CaseSensitive);
	return Colons == INDEX_NONE ? Name : Name.Mid(Colons + 2);
}

int64 UEnum::GetValueByNameString(const FString& SearchString, EGetByNameFlags /*Flags*/) const
{
	// Names compare without regard to case. A text no name was ever made of finds none, and must
	// not match an entry named None.
	const FName Wanted(*SearchString, FNAME_Find);
	if (Wanted.IsNone() && !SearchString.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		return INDEX_NONE;
	}
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		// A full or a short name matches, so "EFoo::Bar" and "Bar" find the same value; the first
		// entry in order wins.
		if (Names[Index] == Wanted || ShortNames[Index] == Wanted)
		{
			return Values[Index];
		}
	}
	return INDEX_NONE;
}
