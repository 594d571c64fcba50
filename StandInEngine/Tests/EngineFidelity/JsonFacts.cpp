// Facts about the engine's JSON writer: TJsonWriter, its factory and its print policies.
#include "CoreMinimal.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/JsonWriter.h"

#include <type_traits>

namespace JsonFacts
{
	using FPrettyWriter = TJsonWriter<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>;

	struct FWriterOverride : FPrettyWriter
	{
		virtual bool Close() override { return FPrettyWriter::Close(); }
	};
} // namespace JsonFacts

static_assert(std::is_same_v<TJsonWriter<>, JsonFacts::FPrettyWriter>, "TJsonWriter defaults to TCHAR and the pretty print policy");
static_assert(!std::is_constructible_v<JsonFacts::FPrettyWriter, FArchive*, int32> && !std::is_constructible_v<JsonFacts::FPrettyWriter, FArchive*>,
              "TJsonWriter's constructor is protected: writers come from TJsonWriterFactory");
static_assert(std::is_same_v<decltype(TJsonWriterFactory<>::Create(std::declval<FString*>())), TSharedRef<JsonFacts::FPrettyWriter>>,
              "TJsonWriterFactory<>::Create(FString*) returns TSharedRef<TJsonWriter<>>");
static_assert(std::is_same_v<decltype(TJsonWriterFactory<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>::Create(std::declval<FString*>())), TSharedRef<JsonFacts::FPrettyWriter>>,
              "TJsonWriterFactory takes the character type and the print policy");
static_assert(std::is_base_of_v<JsonFacts::FPrettyWriter, TJsonStringWriter<TPrettyJsonPrintPolicy<TCHAR>>>, "TJsonStringWriter<PrintPolicy> is a TJsonWriter<TCHAR, PrintPolicy>");
static_assert(std::is_same_v<decltype(std::declval<JsonFacts::FWriterOverride&>().Close()), bool>, "TJsonWriter::Close is virtual and returns bool");
static_assert(
    requires(JsonFacts::FPrettyWriter & Writer) {
	    Writer.WriteObjectStart();
	    Writer.WriteObjectStart(TEXT("settings"));
	    Writer.WriteObjectEnd();
	    Writer.WriteArrayStart(TEXT("rows"));
	    Writer.WriteArrayEnd();
    },
    "TJsonWriter::WriteObjectStart takes no identifier or a const TCHAR* one, WriteArrayStart a const TCHAR* one; WriteObjectEnd/WriteArrayEnd take none");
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
