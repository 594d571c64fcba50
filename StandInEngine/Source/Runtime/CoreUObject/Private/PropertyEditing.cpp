/*
 * Sets a bool, float or int32 property of an object from text typed into a details panel.
 * SetPropertyValueFromText first checks that the object's class owns the property and that its
 * flags allow editing on this object. It then trims the text and parses it by kind: bool takes
 * only true or false, and numbers go through a strict decimal parser, then the ClampMin and
 * ClampMax metadata, then the range of the stored type. Each failure returns false with a message
 * in OutError and leaves the property as it was.
 */
#include "StandIn/PropertyEditing.h"

#include "Containers/StringConv.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace
{
	std::string_view Trimmed(std::string_view Text)
	{
		// Text of only whitespace gives an empty view, which every parse below rejects.
		const size_t First = Text.find_first_not_of(" \t\r\n");
		if (First == std::string_view::npos)
		{
			return {};
		}
		const size_t Last = Text.find_last_not_of(" \t\r\n");
		// Example: "  12 \n" becomes "12".
		return Text.substr(First, Last - First + 1);
	}

	size_t CountDigits(std::string_view Text, size_t At)
	{
		size_t End = At;
		while (End < Text.size() && Text[End] >= '0' && Text[End] <= '9')
		{
			++End;
		}
		return End - At;
	}

	// A plain decimal number as a user types it: sign, digits, and for a fraction a point and an
	// exponent. No hexadecimal, no inf or nan, no expressions.
	std::optional<double> ParseNumber(std::string_view Text, bool bWholeNumber)
	{
		// std::from_chars does not accept a leading '+', so it is dropped here; a leading '-' is
		// left for from_chars to read.
		if (!Text.empty() && Text[0] == '+')
		{
			Text.remove_prefix(1);
		}
		size_t At = (!Text.empty() && Text[0] == '-') ? 1 : 0;
		const size_t IntegerDigits = CountDigits(Text, At);
		At += IntegerDigits;
		size_t FractionDigits = 0;
		// A whole number stops at '.', so "1.5" for an int fails the end check below.
		if (!bWholeNumber && At < Text.size() && Text[At] == '.')
		{
			FractionDigits = CountDigits(Text, At + 1);
			At += 1 + FractionDigits;
		}
		// Rejects "-", "." and "-.", but accepts "5." and ".5".
		if (IntegerDigits + FractionDigits == 0)
		{
			return std::nullopt;
		}
		if (!bWholeNumber && At < Text.size() && (Text[At] == 'e' || Text[At] == 'E'))
		{
			size_t ExponentAt = At + 1;
			if (ExponentAt < Text.size() && (Text[ExponentAt] == '+' || Text[ExponentAt] == '-'))
			{
				++ExponentAt;
			}
			const size_t ExponentDigits = CountDigits(Text, ExponentAt);
			// "1e" and "1e+" are rejected.
			if (ExponentDigits == 0)
			{
				return std::nullopt;
			}
			At = ExponentAt + ExponentDigits;
		}
		// Any leftover character fails, e.g. "12x" or "1 2".
		if (At != Text.size())
		{
			return std::nullopt;
		}
		double Value = 0.0;
		const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
		// Values too large for a double, such as "1e400", come back as an error and are rejected.
		if (Error != std::errc() || End != Text.data() + Text.size() || !std::isfinite(Value))
		{
			return std::nullopt;
		}
		return Value;
	}

	FString Quoted(const FString& Text)
	{
		return FString(TEXT("'")) + Text + TEXT("'");
	}

	// Applies ClampMin/ClampMax; a whole-number property only takes the whole numbers inside them.
	bool ClampToMetaData(const FProperty* Property, bool bWholeNumber, double& Value, FString& OutError)
	{
		// Min is applied before max, so if min exceeds max the max wins: min 10, max 5, value 7
		// gives 10, then 5.
		for (const TCHAR* Key : {TEXT("ClampMin"), TEXT("ClampMax")})
		{
			if (!Property->HasMetaData(Key))
			{
				continue;
			}
			const FString& BoundText = Property->GetMetaData(Key);
			// Bounds are always parsed as fractions, even for an int, and rounded inward below.
			const std::optional<double> Bound = ParseNumber(Trimmed(StringConv::Utf16ToUtf8(BoundText.GetStdView())), false);
			if (!Bound)
			{
				OutError = FString(Key) + TEXT(" of ") + Property->GetName() + TEXT(" is not a number: ") + Quoted(BoundText);
				return false;
			}
			const bool bIsMin = FString(Key) == TEXT("ClampMin");
			if (bIsMin)
			{
				// Example: ClampMin "0.5" on an int becomes 1, so a typed 0 is stored as 1.
				Value = std::max(Value, bWholeNumber ? std::ceil(*Bound) : *Bound);
			}
			else
			{
				Value = std::min(Value, bWholeNumber ? std::floor(*Bound) : *Bound);
			}
		}
		return true;
	}

	template <typename NumericType>
	NumericType ClampToType(double Value)
	{
		// Example: "3000000000" for an int32 is stored as 2147483647. A float in range is still
		// rounded to float precision by the cast.
		const double Lowest = (double)std::numeric_limits<NumericType>::lowest();
		const double Highest = (double)std::numeric_limits<NumericType>::max();
		return (NumericType)std::clamp(Value, Lowest, Highest);
	}

	bool IsEditableHere(const UObject* Object, const FProperty* Property, FString& OutError)
	{
		// Checked in this order: not editable at all, read-only, then the defaults-or-instance
		// rule.
		if (!Property->HasAnyPropertyFlags(CPF_Edit))
		{
			OutError = Property->GetName() + TEXT(" is not shown in the details panel");
			return false;
		}
		if (Property->HasAnyPropertyFlags(CPF_EditConst))
		{
			OutError = Property->GetName() + TEXT(" is read-only in the details panel");
			return false;
		}
		const bool bIsDefaultObject = Object->HasAnyFlags(RF_ClassDefaultObject);
		// A class default object is tested against DisableEditOnTemplate; any other object against
		// DisableEditOnInstance.
		if (Property->HasAnyPropertyFlags(bIsDefaultObject ? CPF_DisableEditOnTemplate : CPF_DisableEditOnInstance))
		{
			OutError = Property->GetName() + (bIsDefaultObject ? TEXT(" cannot be edited on the class defaults") : TEXT(" cannot be edited on an instance"));
			return false;
		}
		return true;
	}
} // namespace

bool StandIn::SetPropertyValueFromText(UObject* Object, const FProperty* Property, const FString& Text, FString& OutError)
{
	// Cleared first, so a success leaves it empty.
	OutError = FString();
	if (!Object || !Property)
	{
		OutError = TEXT("no object or no property to set");
		return false;
	}
	// The property's owner must be the object's class or one of its supers; a null owner never
	// matches.
	if (!Object->GetClass() || !Object->GetClass()->UStruct::IsChildOf(Property->GetOwnerStruct()))
	{
		OutError = Object->GetName() + TEXT(" has no property ") + Property->GetName();
		return false;
	}
	if (!IsEditableHere(Object, Property, OutError))
	{
		return false;
	}

	const std::string Utf8 = StringConv::Utf16ToUtf8(Text.GetStdView());
	const std::string_view Value = Trimmed(Utf8);
	if (const FBoolProperty* BoolProperty = CastField<FBoolProperty>(Property))
	{
		const FString Word(StringConv::Utf8ToUtf16(Value));
		// FString compares without regard to case, as the panel's own text import does.
		if (Word != TEXT("true") && Word != TEXT("false"))
		{
			OutError = Quoted(Text) + TEXT(" is not true or false");
			return false;
		}
		BoolProperty->SetPropertyValue_InContainer(Object, Word == TEXT("true"));
		return true;
	}

	const FFloatProperty* FloatProperty = CastField<FFloatProperty>(Property);
	const FIntProperty* IntProperty = CastField<FIntProperty>(Property);
	if (!FloatProperty && !IntProperty)
	{
		// The message names the property's C++ type through GetCPPType.
		OutError = Property->GetName() + TEXT(" is a ") + Property->GetCPPType() + TEXT(", which cannot be set from text here");
		return false;
	}
	const bool bWholeNumber = IntProperty != nullptr;
	std::optional<double> Number = ParseNumber(Value, bWholeNumber);
	if (!Number)
	{
		OutError = Quoted(Text) + (bWholeNumber ? TEXT(" is not a whole number") : TEXT(" is not a number"));
		return false;
	}
	// Clamps Number in place.
	if (!ClampToMetaData(Property, bWholeNumber, *Number, OutError))
	{
		return false;
	}
	if (FloatProperty)
	{
		FloatProperty->SetPropertyValue_InContainer(Object, ClampToType<float>(*Number));
	}
	else
	{
		// The parser rejects '.' and exponents for ints, so the double is whole and the cast after
		// clamping is exact.
		IntProperty->SetPropertyValue_InContainer(Object, ClampToType<int32>(*Number));
	}
	return true;
}
