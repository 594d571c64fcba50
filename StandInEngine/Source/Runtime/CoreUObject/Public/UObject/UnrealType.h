/*
 * Describes reflected member variables and walks them. A property finds its value by adding its
 * private offset and the element index times the element size to a container pointer. The numeric
 * and bool subclasses read and write through that address, given either the value's own address or
 * the container's. TFieldIterator follows a struct's linked field list, skips fields of other
 * types, then moves on to each super struct in turn. TFieldRange wraps it for range-based for,
 * with a null-struct iterator as its end.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Field.h"

#include <type_traits>

// A reflected member variable: where it lives in its object, its flags and its value type.
class COREUOBJECT_API FProperty : public FField
{
	DECLARE_FIELD(FProperty, FField)

public:
	FProperty(FFieldClass* InClass, UStruct* InOwner, FName InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, int32 InElementSize);

	// True if at least one bit of FlagsToCheck is set; passing several flags asks for any of them,
	// not all of them.
	bool HasAnyPropertyFlags(EPropertyFlags FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) != 0; }
	// The C++ type as the header declares it, e.g. "int32".
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const = 0;

	// Worked: with Offset_Internal 16 and ElementSize 4, ArrayIndex 2 gives the container's
	// address plus 24 bytes. The check stops at ArrayDim, so index 0 is the only valid index for a
	// plain member.
	template <typename ValueType>
	ValueType* ContainerPtrToValuePtr(void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		check(ArrayIndex >= 0 && ArrayIndex < ArrayDim);
		return reinterpret_cast<ValueType*>(static_cast<uint8*>(ContainerPtr) + Offset_Internal + ArrayIndex * ElementSize);
	}
	template <typename ValueType>
	const ValueType* ContainerPtrToValuePtr(const void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		check(ArrayIndex >= 0 && ArrayIndex < ArrayDim);
		return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(ContainerPtr) + Offset_Internal + ArrayIndex * ElementSize);
	}

	// Element count of a fixed-size C array member; 1 for a single value, and the upper bound
	// ContainerPtrToValuePtr checks.
	int32 ArrayDim = 1;
	int32 ElementSize = 0;
	EPropertyFlags PropertyFlags = CPF_None;

private:
	// Byte distance from the container's start to element 0, reached only through
	// ContainerPtrToValuePtr.
	int32 Offset_Internal = 0;
};

// A property holding one number of the C++ type.
template <typename InTCppType>
class TProperty_Numeric : public FProperty
{
public:
	typedef InTCppType TCppType;

	// ElementSize comes from the C++ type, so it is 4 for both float and int32 here.
	TProperty_Numeric(FFieldClass* InClass, UStruct* InOwner, FName InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags)
	    : FProperty(InClass, InOwner, InName, InObjectFlags, InOffset, InFlags, (int32)sizeof(TCppType))
	{
	}

	// A points at the value itself; the _InContainer forms take the owning container instead and
	// add the offset first.
	static TCppType GetPropertyValue(void const* A) { return *static_cast<const TCppType*>(A); }
	static void SetPropertyValue(void* A, TCppType Value) { *static_cast<TCppType*>(A) = Value; }
	TCppType GetPropertyValue_InContainer(void const* Container, int32 ArrayIndex = 0) const { return GetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex)); }
	void SetPropertyValue_InContainer(void* Container, TCppType Value, int32 ArrayIndex = 0) const { SetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex), Value); }
};

class COREUOBJECT_API FFloatProperty : public TProperty_Numeric<float>
{
	DECLARE_FIELD(FFloatProperty, FProperty)

public:
	FFloatProperty(UStruct* InOwner, FName InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags);
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

class COREUOBJECT_API FIntProperty : public TProperty_Numeric<int32>
{
	DECLARE_FIELD(FIntProperty, FProperty)

public:
	FIntProperty(UStruct* InOwner, FName InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags);
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// A C++ bool member. The engine's bool property also covers bitfields; the header tool rejects those.
class COREUOBJECT_API FBoolProperty : public FProperty
{
	DECLARE_FIELD(FBoolProperty, FProperty)

public:
	FBoolProperty(UStruct* InOwner, FName InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags);
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

	// Reads and writes a whole bool through the value's address, with no bit mask.
	bool GetPropertyValue(void const* A) const { return *static_cast<const bool*>(A); }
	void SetPropertyValue(void* A, bool Value) const { *static_cast<bool*>(A) = Value; }
	bool GetPropertyValue_InContainer(void const* Container, int32 ArrayIndex = 0) const { return GetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex)); }
	void SetPropertyValue_InContainer(void* Container, bool Value, int32 ArrayIndex = 0) const { SetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex), Value); }
};

namespace EFieldIteratorFlags
{
	enum SuperClassFlags
	{
		ExcludeSuper = 0,
		IncludeSuper
	};
} // namespace EFieldIteratorFlags

// Walks the functions (UField types) or the properties (FField types) of a struct, its own first
// and then, unless excluded, those of each super struct.
template <class FieldType>
class TFieldIterator
{
	// Chooses the list to follow: properties hang off ChildProperties as FField, functions off
	// Children as UField.
	static constexpr bool bIsProperty = std::is_base_of_v<FField, FieldType>;
	typedef std::conditional_t<bIsProperty, FField, UField> FBaseFieldType;

public:
	explicit TFieldIterator(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper)
	    : Struct(InStruct)
	    , Field(InStruct ? FirstField(InStruct) : nullptr)
	    , bIncludeSuper(InSuperClassFlags == EFieldIteratorFlags::IncludeSuper)
	{
		// Moves onto the first matching field, so a struct with no match, here or in any super,
		// yields an iterator that already equals end.
		IterateToNext();
	}

	explicit operator bool() const { return Field != nullptr; }
	bool operator!() const { return Field == nullptr; }
	// Only the current field is compared, so every exhausted iterator equals the end one, whatever
	// struct it started from.
	friend bool operator==(const TFieldIterator& Lhs, const TFieldIterator& Rhs) { return Lhs.Field == Rhs.Field; }
	friend bool operator!=(const TFieldIterator& Lhs, const TFieldIterator& Rhs) { return Lhs.Field != Rhs.Field; }

	TFieldIterator& operator++()
	{
		// Requires a current field: advancing an iterator that is already at end follows a null
		// pointer.
		Field = Field->Next;
		IterateToNext();
		return *this;
	}
	// The cast holds because IterateToNext stops only where IsA<FieldType> is true.
	FieldType* operator*() const { return static_cast<FieldType*>(Field); }
	FieldType* operator->() const { return static_cast<FieldType*>(Field); }
	const UStruct* GetStruct() const { return Struct; }

private:
	static FBaseFieldType* FirstField(const UStruct* InStruct)
	{
		if constexpr (bIsProperty)
		{
			return InStruct->ChildProperties;
		}
		else
		{
			return InStruct->Children;
		}
	}

	void IterateToNext()
	{
		while (Struct)
		{
			for (; Field; Field = Field->Next)
			{
				if (Field->template IsA<FieldType>())
				{
					return;
				}
			}
			// With ExcludeSuper, Struct becomes null after its own list, and the outer loop ends
			// with Field null.
			Struct = bIncludeSuper ? Struct->GetSuperStruct() : nullptr;
			Field = Struct ? FirstField(Struct) : nullptr;
		}
	}

	const UStruct* Struct;
	FBaseFieldType* Field;
	bool bIncludeSuper;
};

// TFieldIterator for range-based for loops.
template <class FieldType>
struct TFieldRange
{
	explicit TFieldRange(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper)
	    : Begin(InStruct, InSuperClassFlags)
	{
	}

	TFieldIterator<FieldType> begin() const { return Begin; }
	// A null struct gives a null Field, which is the end position every finished walk reaches.
	TFieldIterator<FieldType> end() const { return TFieldIterator<FieldType>(nullptr); }

	TFieldIterator<FieldType> Begin;
};
