#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UClass;
class UStruct;

// The type of a field that is not an object (a property type), known by its base type.
class COREUOBJECT_API FFieldClass
{
public:
	explicit FFieldClass(FFieldClass* InSuperClass);
	FFieldClass(const FFieldClass&) = delete;
	FFieldClass& operator=(const FFieldClass&) = delete;

	bool IsChildOf(const FFieldClass* InClass) const;

private:
	FFieldClass* SuperClass;
};

// Declares a field type's class object and the type it derives from.
#define DECLARE_FIELD(TClass, TSuperClass)                                                                                                                                         \
public:                                                                                                                                                                            \
	typedef TSuperClass Super;                                                                                                                                                     \
	typedef TClass ThisClass;                                                                                                                                                      \
	static FFieldClass* StaticClass();

// A field owned by a struct that is not itself an object: in the engine, the properties.
class COREUOBJECT_API FField
{
public:
	typedef FField ThisClass;
	static FFieldClass* StaticClass();

	FField(FFieldClass* InClass, UStruct* InOwner, FName InName, EObjectFlags InObjectFlags);
	virtual ~FField() = default;
	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;

	FFieldClass* GetClass() const { return ClassPrivate; }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	UStruct* GetOwnerStruct() const { return Owner; }
	// The class that owns the field, or null when a struct that is not a class owns it.
	UClass* GetOwnerClass() const;
	bool IsA(const FFieldClass* FieldType) const { return ClassPrivate->IsChildOf(FieldType); }
	template <typename T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

#if WITH_METADATA
	// The value for the key, or an empty string when the field has none.
	const FString& GetMetaData(const TCHAR* Key) const;
	const FString& GetMetaData(const FName& Key) const;
	bool HasMetaData(const TCHAR* Key) const;
	bool HasMetaData(const FName& Key) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue);
#endif

	// The next field of the owning struct, in declaration order.
	FField* Next = nullptr;

private:
	FFieldClass* ClassPrivate;
	UStruct* Owner;
	FName NamePrivate;
	TMap<FName, FString> MetaDataMap;
};

template <typename FieldType>
FieldType* CastField(FField* Src)
{
	return (Src && Src->IsA<FieldType>()) ? static_cast<FieldType*>(Src) : nullptr;
}

template <typename FieldType>
const FieldType* CastField(const FField* Src)
{
	return (Src && Src->IsA<FieldType>()) ? static_cast<const FieldType*>(Src) : nullptr;
}
