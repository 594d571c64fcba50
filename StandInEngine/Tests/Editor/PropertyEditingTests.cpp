/*
 * Tests StandIn::SetPropertyValueFromText on a new UFixtureEditorSubsystem for each test. It finds
 * each property by name through the class's reflection and reads the value back the same way.
 * Accepted text is stored, and numbers are clamped to the header's ClampMin and ClampMax without
 * any error. Text that does not parse returns false, fills Error and leaves the value unchanged.
 * Error is a member and is not cleared between loop cases, so the accepting test checks that it
 * stays empty throughout.
 */
#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "FixtureEditorSubsystem.h"
#include "StandIn/PropertyEditing.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>
#include <string>

// What the details panel does with text typed into a property's row, on the fixture's settings.
namespace
{
	std::string Utf8(const FString& Text)
	{
		return StringConv::Utf16ToUtf8(Text.GetStdView());
	}

	class DetailsPanelEdit : public ::testing::Test
	{
	protected:
		void SetUp() override { Settings = NewObject<UFixtureEditorSubsystem>(); }
		void TearDown() override { delete Settings; }

		// Returns null for a name the class does not have; the cases use only the three names
		// declared in the header.
		static const FProperty* PropertyNamed(const TCHAR* Name) { return UFixtureEditorSubsystem::StaticClass()->FindPropertyByName(FName(Name)); }

		bool Edit(const TCHAR* Property, const TCHAR* Text) { return StandIn::SetPropertyValueFromText(Settings, PropertyNamed(Property), FString(Text), Error); }

		// The value the property holds, read through reflection as a number (bool: 0 or 1).
		double Stored(const TCHAR* Name) const
		{
			// Tries float, then int, and treats any other property as the fixture's bool; float
			// and int32 values both fit exactly in a double.
			const FProperty* Property = PropertyNamed(Name);
			if (const FFloatProperty* Float = CastField<FFloatProperty>(Property))
			{
				return Float->GetPropertyValue_InContainer(Settings);
			}
			if (const FIntProperty* Int = CastField<FIntProperty>(Property))
			{
				return Int->GetPropertyValue_InContainer(Settings);
			}
			return CastField<FBoolProperty>(Property)->GetPropertyValue_InContainer(Settings) ? 1.0 : 0.0;
		}

		UFixtureEditorSubsystem* Settings = nullptr;
		FString Error;
	};
} // namespace

TEST_F(DetailsPanelEdit, TypedValuesAreStoredAndNumbersClampedSilentlyToTheHeadersRange)
{
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* Text;
		double Stored;
	};
	// Count's range is 0 to 5000 and SizeMB's is 0.01 to 100. So 9000 and 99999999999 store 5000,
	// -3 stores 0, 0 stores 0.01, and 250.5 stores 100. Surrounding spaces are trimmed, and
	// exponent form is read. 0.01f is written as a float so the expected double equals the stored
	// float, which is not exactly 0.01.
	const FCase Cases[] = {
	    {TEXT("Count"), TEXT("9000"), 5000},  {TEXT("Count"), TEXT("-3"), 0},       {TEXT("Count"), TEXT(" 250 "), 250}, {TEXT("Count"), TEXT("99999999999"), 5000},
	    {TEXT("SizeMB"), TEXT("0"), 0.01f},   {TEXT("SizeMB"), TEXT("250.5"), 100}, {TEXT("SizeMB"), TEXT("2.5"), 2.5},  {TEXT("SizeMB"), TEXT("1e1"), 10},
	    {TEXT("bEnabled"), TEXT("false"), 0}, {TEXT("bEnabled"), TEXT("True"), 1},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Edit(Case.Property, Case.Text)) << Utf8(Case.Text) << ": " << Utf8(Error);
		EXPECT_EQ(Stored(Case.Property), Case.Stored) << Utf8(Case.Property) << " = " << Utf8(Case.Text);
		EXPECT_TRUE(Error.IsEmpty()) << Utf8(Error);
	}
}

TEST_F(DetailsPanelEdit, TextThatDoesNotParseIsRejectedAndChangesNothing)
{
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* Text;
	};
	// Each text is malformed for its type: trailing letters, a fraction for an int, empty text, a
	// float suffix, nan, hex, and for the bool anything but true or false in some case, including
	// 0.
	const FCase Cases[] = {
	    {TEXT("Count"), TEXT("abc")},  {TEXT("Count"), TEXT("12abc")}, {TEXT("Count"), TEXT("2.5")},    {TEXT("Count"), TEXT("")},     {TEXT("SizeMB"), TEXT("1.0f")},
	    {TEXT("SizeMB"), TEXT("nan")}, {TEXT("SizeMB"), TEXT("0x10")}, {TEXT("bEnabled"), TEXT("yes")}, {TEXT("bEnabled"), TEXT("0")},
	};
	for (const FCase& Case : Cases)
	{
		// Read before each edit, so the check compares with whatever earlier cases left, which is
		// the defaults, since no rejected case changes a value.
		const double Before = Stored(Case.Property);

		EXPECT_FALSE(Edit(Case.Property, Case.Text)) << Utf8(Case.Property) << " = " << Utf8(Case.Text);

		EXPECT_FALSE(Error.IsEmpty()) << Utf8(Case.Text);
		EXPECT_EQ(Stored(Case.Property), Before) << Utf8(Case.Text);
	}
}
