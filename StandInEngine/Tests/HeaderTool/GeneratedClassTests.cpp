/*
 * Reads the fixture Widget classes back through the runtime reflection API and checks them against
 * the header. It covers flags, metadata and default-object rules for an abstract base, flags and
 * offsets of protected and private properties, function flags with virtual dispatch through
 * thunks, and which text edits the property-editing helper allows. Objects from NewObject are
 * deleted directly, and the static Destroyed counter shows the class's own destructor ran.
 */
#include "Containers/StringConv.h"
#include "StandIn/PropertyEditing.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include "Widget.h"

#include <gtest/gtest.h>

// The fixture module's header went through the header tool at build time; its classes are read
// back here as the editor would read them.
namespace
{
	// Converts to UTF-8 for comparison with narrow literals and for gtest messages.
	std::string Utf8(const FString& Text)
	{
		return StringConv::Utf16ToUtf8(Text.GetStdView());
	}

	const FProperty* WidgetProperty(const TCHAR* Name)
	{
		return UWidget::StaticClass()->FindPropertyByName(FName(Name));
	}
} // namespace

TEST(GeneratedClass, AnAbstractBaseIsRegisteredWithoutADefaultObject)
{
	UClass* Base = UWidgetBase::StaticClass();

	// The runtime class adds CLASS_MatchedSerializers, CLASS_MinimalAPI and CLASS_Native to the
	// abstract flag, while CLASS_Intrinsic appears only among the compiled-in StaticClassFlags.
	EXPECT_EQ(Base->ClassFlags, CLASS_Abstract | CLASS_MatchedSerializers | CLASS_MinimalAPI | CLASS_Native);
	EXPECT_EQ(UWidgetBase::StaticClassFlags, CLASS_Abstract | CLASS_Intrinsic);
	EXPECT_EQ(Base->GetDefaultObject(), nullptr);
	EXPECT_EQ(UWidget::StaticClass()->GetSuperClass(), Base);
	EXPECT_EQ(StandIn::GetDerivedClasses(Base).Num(), 1);
	// The tooltip keeps the quotes and backslash of the doc comment, so the generated string
	// literal must escape both.
	EXPECT_EQ(Utf8(UWidget::StaticClass()->GetMetaData(TEXT("ToolTip"))), "A widget, \"quoted\" and \\ slashed.");
	EXPECT_EQ(UWidget::StaticClass()->GetPackage()->GetPackageFlags(), PKG_CompiledIn);
}

TEST(GeneratedClass, NonPublicPropertiesAreReflectedWithTheirFlagsAtTheirOffsets)
{
	struct FCase
	{
		const TCHAR* Name;
		EPropertyFlags Flags;
		double Value;
	};
	// Scale reads 2.0 because the constructor overrides the 1.0 initializer.
	const FCase Cases[] = {
	    {TEXT("Scale"), CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierProtected, 2.0},
	    {TEXT("Ticks"), CPF_Edit | CPF_EditConst | CPF_NativeAccessSpecifierPrivate, 0.0},
	    {TEXT("bHidden"), CPF_Edit | CPF_DisableEditOnInstance | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPrivate, 0.0},
	};
	// Running Tick through its reflected function sets Ticks to 1, so reading it back checks that
	// the thunk and the property agree on the offset.
	UWidget* Widget = NewObject<UWidget>();
	// Set through a thunk, so a wrong offset would read another member.
	Widget->ProcessEvent(UWidget::StaticClass()->FindFunctionByName(FName(TEXT("Tick"))), nullptr);

	for (const FCase& Case : Cases)
	{
		const FProperty* Property = WidgetProperty(Case.Name);
		ASSERT_NE(Property, nullptr) << Utf8(Case.Name);
		EXPECT_EQ(Property->PropertyFlags, Case.Flags) << Utf8(Case.Name);
		double Value = 0.0;
		if (const FFloatProperty* Float = CastField<FFloatProperty>(Property))
		{
			Value = Float->GetPropertyValue_InContainer(Widget);
		}
		else if (const FIntProperty* Int = CastField<FIntProperty>(Property))
		{
			// Subtracting one lets the Ticks case expect 0.0 after its single Tick.
			Value = Int->GetPropertyValue_InContainer(Widget) - 1;
		}
		else if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			Value = Bool->GetPropertyValue_InContainer(Widget) ? 1.0 : 0.0;
		}
		EXPECT_EQ(Value, Case.Value) << Utf8(Case.Name);
	}
	const int32 DestroyedBefore = UWidget::Destroyed;
	delete Widget;
	EXPECT_EQ(UWidget::Destroyed, DestroyedBefore + 1) << "the class's own destructor runs";
}

TEST(GeneratedClass, VirtualAndConstFunctionsGetTheirFlagsAndAThunkThatDispatchesVirtually)
{
	const UFunction* BaseTick = UWidgetBase::StaticClass()->FindFunctionByName(FName(TEXT("Tick")));
	// ExcludeSuper finds UWidget's own override rather than the base function.
	const UFunction* Tick = UWidget::StaticClass()->FindFunctionByName(FName(TEXT("Tick")), EIncludeSuperFlag::ExcludeSuper);
	const UFunction* Peek = UWidget::StaticClass()->FindFunctionByName(FName(TEXT("Peek")));

	ASSERT_NE(BaseTick, nullptr);
	ASSERT_NE(Tick, nullptr);
	ASSERT_NE(Peek, nullptr);
	EXPECT_EQ(BaseTick->FunctionFlags, FUNC_Native | FUNC_Public | FUNC_BlueprintCallable);
	// The override has only CallInEditor, which becomes metadata rather than a flag, so
	// BlueprintCallable is absent; being virtual, it has no FUNC_Final.
	EXPECT_EQ(Tick->FunctionFlags, FUNC_Native | FUNC_Public);
	EXPECT_EQ(Utf8(Tick->GetMetaData(TEXT("CallInEditor"))), "true");
	EXPECT_EQ(Utf8(Tick->GetMetaData(TEXT("ToolTip"))), "Counts a tick.");
	EXPECT_EQ(Peek->FunctionFlags, FUNC_Const | FUNC_Final | FUNC_Native | FUNC_Public);
	EXPECT_EQ(UWidgetBase::StaticClass()->FindFunctionByName(FName(TEXT("Peek"))), nullptr);

	// The base's thunk on a derived object runs the override.
	UWidget* Widget = NewObject<UWidget>();
	// Calling the base's UFunction on a UWidget raises UWidget's Ticks, so the thunk dispatches
	// virtually.
	Widget->ProcessEvent(const_cast<UFunction*>(BaseTick), nullptr);
	EXPECT_EQ(CastField<FIntProperty>(WidgetProperty(TEXT("Ticks")))->GetPropertyValue_InContainer(Widget), 1);
	delete Widget;
}

TEST(GeneratedClass, TheDetailsPanelEditsOnlyWhatTheSpecifiersLetItEditWhereTheyLetIt)
{
	struct FCase
	{
		bool bOnDefaults;
		const TCHAR* Property;
		const TCHAR* Text;
		bool bAccepted;
	};
	// EditAnywhere Scale takes an instance edit, VisibleAnywhere Ticks refuses one, and
	// EditDefaultsOnly bHidden is accepted only on the class default object.
	const FCase Cases[] = {
	    {false, TEXT("Scale"), TEXT("-4"), true},
	    {false, TEXT("Ticks"), TEXT("3"), false},
	    {false, TEXT("bHidden"), TEXT("true"), false},
	    {true, TEXT("bHidden"), TEXT("true"), true},
	};
	UWidget* Instance = NewObject<UWidget>();
	for (const FCase& Case : Cases)
	{
		UObject* Object = Case.bOnDefaults ? UWidget::StaticClass()->GetDefaultObject() : Instance;
		FString Error;

		const bool bAccepted = StandIn::SetPropertyValueFromText(Object, WidgetProperty(Case.Property), FString(Case.Text), Error);

		EXPECT_EQ(bAccepted, Case.bAccepted) << Utf8(Case.Property) << (Case.bOnDefaults ? " on the defaults" : " on an instance");
		// A refused edit must come with an error message, and an accepted one with none.
		EXPECT_EQ(Error.IsEmpty(), Case.bAccepted) << Utf8(Error);
	}
	// -4 lies below ClampMin -1.5, so the stored value is raised to -1.5.
	EXPECT_EQ(CastField<FFloatProperty>(WidgetProperty(TEXT("Scale")))->GetPropertyValue_InContainer(Instance), -1.5f) << "clamped to ClampMin";

	UObject* Unrelated = NewObject<UObject>();
	FString Error;
	EXPECT_FALSE(StandIn::SetPropertyValueFromText(Unrelated, WidgetProperty(TEXT("Scale")), FString(TEXT("1")), Error)) << "an object without the property";
	EXPECT_FALSE(StandIn::SetPropertyValueFromText(nullptr, WidgetProperty(TEXT("Scale")), FString(TEXT("1")), Error));
	delete Unrelated;
	delete Instance;
}
