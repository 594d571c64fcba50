// Facts about the engine's JSON writer: TJsonWriter, its factory and its print policies.
#include "CoreMinimal.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/JsonWriter.h"

#include <type_traits>

namespace JsonFacts
{
	using FPrettyWriter = TJsonWriter<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>;

	// Overriding Close proves it is virtual in the pretty writer; the body forwards to the base,
	// so the override changes no behaviour.
	struct FWriterOverride : FPrettyWriter
	{
		virtual bool Close() override { return FPrettyWriter::Close(); }
	};
} // namespace JsonFacts

// The short form TJsonWriter<> must be this exact type, so code written with it gets TCHAR output
// and the pretty policy.
static_assert(std::is_same_v<TJsonWriter<>, JsonFacts::FPrettyWriter>, "TJsonWriter defaults to TCHAR and the pretty print policy");
// is_constructible_v is judged from outside the class, so a protected constructor reads as false,
// the same as a missing one.
static_assert(!std::is_constructible_v<JsonFacts::FPrettyWriter, FArchive*, int32> && !std::is_constructible_v<JsonFacts::FPrettyWriter, FArchive*>,
              "TJsonWriter's constructor is protected: writers come from TJsonWriterFactory");
// declval supplies an FString* inside an unevaluated decltype; Create is never called.
static_assert(std::is_same_v<decltype(TJsonWriterFactory<>::Create(std::declval<FString*>())), TSharedRef<JsonFacts::FPrettyWriter>>,
              "TJsonWriterFactory<>::Create(FString*) returns TSharedRef<TJsonWriter<>>");
static_assert(std::is_same_v<decltype(TJsonWriterFactory<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>::Create(std::declval<FString*>())), TSharedRef<JsonFacts::FPrettyWriter>>,
              "TJsonWriterFactory takes the character type and the print policy");
static_assert(std::is_base_of_v<JsonFacts::FPrettyWriter, TJsonStringWriter<TPrettyJsonPrintPolicy<TCHAR>>>, "TJsonStringWriter<PrintPolicy> is a TJsonWriter<TCHAR, PrintPolicy>");
// The call goes through the overriding struct, so its bool return has to match the base's for the
// struct to compile.
static_assert(std::is_same_v<decltype(std::declval<JsonFacts::FWriterOverride&>().Close()), bool>, "TJsonWriter::Close is virtual and returns bool");
// Each statement is an unevaluated call; a removed overload or a changed parameter type makes the
// whole assertion fail.
static_assert(
    requires(JsonFacts::FPrettyWriter & Writer) {
	    Writer.WriteObjectStart();
	    Writer.WriteObjectStart(TEXT("settings"));
	    Writer.WriteObjectEnd();
	    Writer.WriteArrayStart(TEXT("rows"));
	    Writer.WriteArrayEnd();
    },
    "TJsonWriter::WriteObjectStart takes no identifier or a const TCHAR* one, WriteArrayStart a const TCHAR* one; WriteObjectEnd/WriteArrayEnd take none");
// The literals pick overloads: int32(1) and int64(1) must resolve separately, and 1.0f apart from
// 1.0; the last call checks an FString identifier as well as a literal one.
static_assert(
    requires(JsonFacts::FPrettyWriter & Writer, const FString& Name) {
	    Writer.WriteValue(TEXT("b"), true);
	    Writer.WriteValue(TEXT("i"), int32(1));
	    Writer.WriteValue(TEXT("l"), int64(1));
	    Writer.WriteValue(TEXT("f"), 1.0f);
	    Writer.WriteValue(TEXT("d"), 1.0);
	    Writer.WriteValue(TEXT("s"), Name);
	    Writer.WriteValue(Name, 1.0);
    },
    "TJsonWriter::WriteValue(Identifier, Value) takes bool, int32, int64, float, double and FString");
static_assert(std::is_base_of_v<TJsonPrintPolicy<TCHAR>, TPrettyJsonPrintPolicy<TCHAR>>, "TPrettyJsonPrintPolicy derives from TJsonPrintPolicy");

// The reader side: a TCHAR reader over a whole string, read token by token.
#include "Serialization/JsonReader.h"

namespace JsonFacts
{
	// Overriding both getters proves both are virtual; the bodies forward to the base.
	struct FReaderOverride : TJsonReader<>
	{
		virtual const FString& GetIdentifier() const override { return TJsonReader<>::GetIdentifier(); }
		virtual const FString& GetValueAsString() const override { return TJsonReader<>::GetValueAsString(); }
	};
} // namespace JsonFacts

static_assert(std::is_same_v<TJsonReader<>, TJsonReader<TCHAR>>, "TJsonReader defaults to TCHAR");
// declval<FString>() is an rvalue, so this checks the overload taking FString&&.
static_assert(std::is_same_v<decltype(TJsonReaderFactory<>::Create(std::declval<FString>())), TSharedRef<TJsonReader<TCHAR>>>,
              "TJsonReaderFactory<>::Create(FString&&) returns TSharedRef<TJsonReader<TCHAR>> (a TCHAR reader in 5.5, 5.6 and 5.8)");
namespace JsonFacts
{
	// Parameterised on the character type so the same test can show which factories accept an
	// FString.
	template <class CharType>
	concept CanCreateReaderFromFString = requires
	{
		TJsonReaderFactory<CharType>::Create(std::declval<FString>());
	};
} // namespace JsonFacts

static_assert(JsonFacts::CanCreateReaderFromFString<TCHAR> && !JsonFacts::CanCreateReaderFromFString<UTF8CHAR>,
              "TJsonReaderFactory<UTF8CHAR>::Create takes an FUtf8String from 5.6 on, not an FString: the portable form is TJsonReaderFactory<>::Create(FString)");
// Both the default and the FString constructor are tested from outside the class, where protected
// access reads as not constructible.
static_assert(!std::is_default_constructible_v<TJsonReader<>> && !std::is_constructible_v<TJsonReader<>, FString>,
              "TJsonReader's constructors are protected: readers come from TJsonReaderFactory");
// With a virtual destructor, a reader of a derived type can be destroyed through a TJsonReader<>
// pointer.
static_assert(std::has_virtual_destructor_v<TJsonReader<>>, "TJsonReader has a virtual destructor");
// The notation is taken by non-const reference, so each call reports the token kind through its
// argument as well as returning bool.
static_assert(std::is_same_v<decltype(std::declval<TJsonReader<>&>().ReadNext(std::declval<EJsonNotation&>())), bool>, "TJsonReader::ReadNext(EJsonNotation&) returns bool");
static_assert(std::is_same_v<decltype(std::declval<const TJsonReader<>&>().GetIdentifier()), const FString&> &&
                  std::is_same_v<decltype(std::declval<const JsonFacts::FReaderOverride&>().GetIdentifier()), const FString&>,
              "TJsonReader::GetIdentifier() const is virtual and returns const FString&");
static_assert(std::is_same_v<decltype(std::declval<const TJsonReader<>&>().GetValueAsString()), const FString&>,
              "TJsonReader::GetValueAsString() const is virtual and returns const FString&");
static_assert(std::is_same_v<decltype(std::declval<const TJsonReader<>&>().GetValueAsNumber()), double>, "TJsonReader::GetValueAsNumber() const returns double");
static_assert(std::is_same_v<decltype(std::declval<const TJsonReader<>&>().GetErrorMessage()), const FString&>, "TJsonReader::GetErrorMessage() const returns const FString&");
// Not convertible to int means a scoped enum, so each value must be written EJsonNotation::Name
// and cast explicitly to compare as an integer.
static_assert(std::is_enum_v<EJsonNotation> && !std::is_convertible_v<EJsonNotation, int>, "EJsonNotation is an enum class (Serialization/JsonTypes.h)");
// Naming every enumerator makes the assertion fail if any one is renamed or removed.
static_assert(
    requires {
	    EJsonNotation::ObjectStart;
	    EJsonNotation::ObjectEnd;
	    EJsonNotation::ArrayStart;
	    EJsonNotation::ArrayEnd;
	    EJsonNotation::Boolean;
	    EJsonNotation::String;
	    EJsonNotation::Number;
	    EJsonNotation::Null;
	    EJsonNotation::Error;
    },
    "EJsonNotation has ObjectStart, ObjectEnd, ArrayStart, ArrayEnd, Boolean, String, Number, Null and Error");
