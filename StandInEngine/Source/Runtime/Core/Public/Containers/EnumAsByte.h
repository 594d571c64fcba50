/*
 * Keeps an enum value in one byte: every constructor and assignment casts to uint8, and each read
 * casts the byte back to the enum type.
 */
#pragma once

#include "HAL/Platform.h"

// An old-style enum stored in one byte, as reflected properties of such enums are.
template <class TEnum>
class TEnumAsByte
{
public:
	typedef TEnum EnumType;

	TEnumAsByte() = default;
	TEnumAsByte(TEnum InValue)
	    : Value((uint8)InValue)
	{
	}
	// The cast keeps only the low byte, so 258 is stored as 2.
	explicit TEnumAsByte(int32 InValue)
	    : Value((uint8)InValue)
	{
	}
	explicit TEnumAsByte(uint8 InValue)
	    : Value(InValue)
	{
	}

	TEnumAsByte& operator=(TEnum InValue)
	{
		Value = (uint8)InValue;
		return *this;
	}
	bool operator==(TEnum InValue) const { return Value == (uint8)InValue; }
	bool operator==(TEnumAsByte InValue) const { return Value == InValue.Value; }
	operator TEnum() const { return (TEnum)Value; }
	TEnum GetValue() const { return (TEnum)Value; }
	uint8 GetIntValue() const { return Value; }

private:
	uint8 Value = 0;
};
