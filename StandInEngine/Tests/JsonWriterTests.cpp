// The JSON writer: its pretty layout, string escaping, number forms and Close.
#include "Serialization/JsonWriter.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
	// Encodes each UTF-16 unit on its own into one to three UTF-8 bytes, for example é (0xE9)
	// gives 0xC3 0xA9 and 0x65E5 gives 0xE6 0x97 0xA5, which are the bytes the string cases
	// expect.
	std::string Utf8(const FString& Text)
	{
		std::string Out;
		for (const TCHAR Char : Text.GetStdView())
		{
			if (Char < 0x80)
			{
				Out.push_back((char)Char);
			}
			else if (Char < 0x800)
			{
				Out.push_back((char)(0xC0 | (Char >> 6)));
				Out.push_back((char)(0x80 | (Char & 0x3F)));
			}
			else
			{
				Out.push_back((char)(0xE0 | (Char >> 12)));
				Out.push_back((char)(0x80 | ((Char >> 6) & 0x3F)));
				Out.push_back((char)(0x80 | (Char & 0x3F)));
			}
		}
		return Out;
	}

	// A document holding one named string, as the writer escapes it.
	std::string StringDocument(const FString& Value)
	{
		FString Out;
		// The writer targets Out, but the text only arrives there when Close is called.
		TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Out);
		Writer->WriteObjectStart();
		Writer->WriteValue(TEXT("s"), Value);
		Writer->WriteObjectEnd();
		// Close returns true only when every object and array has been ended, so a false result
		// fails the calling test.
		EXPECT_TRUE(Writer->Close());
		return Utf8(Out);
	}
} // namespace

TEST(JsonWriter, PrettyLayoutPutsEveryValueAndNestedObjectOnALineOfItsOwnAndClosesAnEmptyArrayAtOnce)
{
	FString Out;
	TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Out);
	Writer->WriteObjectStart();
	Writer->WriteValue(TEXT("version"), 1);
	Writer->WriteValue(TEXT("name"), FString(TEXT("x")));
	Writer->WriteObjectStart(TEXT("settings"));
	Writer->WriteValue(TEXT("min"), 0.5);
	Writer->WriteObjectEnd();
	Writer->WriteArrayStart(TEXT("rows"));
	for (const TCHAR* Path : {TEXT("/Game/A"), TEXT("/Game/B")})
	{
		Writer->WriteObjectStart();
		Writer->WriteValue(TEXT("path"), FString(Path));
		Writer->WriteValue(TEXT("streaming"), false);
		Writer->WriteObjectEnd();
	}
	Writer->WriteArrayEnd();
	Writer->WriteArrayStart(TEXT("empty"));
	Writer->WriteArrayEnd();
	Writer->WriteObjectEnd();
	ASSERT_TRUE(Writer->Close());

	// A named nested object puts its name on one line and its brace on the next, a named array
	// opens on the same line as its name, and an empty array closes at once as "[]".
	EXPECT_EQ(Utf8(Out), "{\n"
	                     "\t\"version\": 1,\n"
	                     "\t\"name\": \"x\",\n"
	                     "\t\"settings\":\n"
	                     "\t{\n"
	                     "\t\t\"min\": 0.5\n"
	                     "\t},\n"
	                     "\t\"rows\": [\n"
	                     "\t\t{\n"
	                     "\t\t\t\"path\": \"/Game/A\",\n"
	                     "\t\t\t\"streaming\": false\n"
	                     "\t\t},\n"
	                     "\t\t{\n"
	                     "\t\t\t\"path\": \"/Game/B\",\n"
	                     "\t\t\t\"streaming\": false\n"
	                     "\t\t}\n"
	                     "\t],\n"
	                     "\t\"empty\": []\n"
	                     "}");
}

TEST(JsonWriter, StringsEscapeQuotesBackslashesAndControlCharactersAndKeepTheRest)
{
	struct FCase
	{
		const TCHAR* Value;
		const char* Written;
	};
	const FCase Cases[] = {
	    {TEXT("say \"hi\""), "\"say \\\"hi\\\"\""},
	    {TEXT("C:\\Game\\T"), "\"C:\\\\Game\\\\T\""},
	    {TEXT("a\nb\tc\rd\be\ff"), "\"a\\nb\\tc\\rd\\be\\ff\""},
	    {TEXT("\x01\x1f"), "\"\\u0001\\u001f\""},
	    {TEXT("/Game/T_Rock.T_Rock"), "\"/Game/T_Rock.T_Rock\""},
	    {TEXT("~\x7f"), "\"~\x7f\""},
	    {TEXT("T_Fels_\u00e9\u65e5"), "\"T_Fels_\xc3\xa9\xe6\x97\xa5\""},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(StringDocument(Case.Value), std::string("{\n\t\"s\": ") + Case.Written + "\n}") << Case.Written;
	}
}

TEST(JsonWriter, NumbersKeepSeventeenDigitsForDoublesSixForFloatsAndIntegersWhole)
{
	struct FCase
	{
		void (*Write)(TJsonWriter<>& Writer);
		const char* Expected;
	};
	// Doubles keep 17 significant digits, so 0.1 becomes 0.10000000000000001. Floats keep six in
	// %g style, so 1234567 becomes 1.23457e+06. A whole double such as 4.0 prints as "4", with no
	// decimal point.
	const FCase Cases[] = {
	    {[](TJsonWriter<>& W) { W.WriteValue(TEXT("v"), 0.1); }, "0.10000000000000001"},
	    {[](TJsonWriter<>& W) { W.WriteValue(TEXT("v"), 4.0); }, "4"},
	    {[](TJsonWriter<>& W) { W.WriteValue(TEXT("v"), 0.1 + 0.2); }, "0.30000000000000004"},
	    {[](TJsonWriter<>& W) { W.WriteValue(TEXT("v"), 0.1f); }, "0.1"},
	    {[](TJsonWriter<>& W) { W.WriteValue(TEXT("v"), 1234567.0f); }, "1.23457e+06"},
	    {[](TJsonWriter<>& W) { W.WriteValue(TEXT("v"), int32(-5)); }, "-5"},
	    {[](TJsonWriter<>& W) { W.WriteValue(TEXT("v"), int64(9223372036854775807LL)); }, "9223372036854775807"},
	    {[](TJsonWriter<>& W) { W.WriteValue(TEXT("v"), true); }, "true"},
	};
	for (const FCase& Case : Cases)
	{
		FString Out;
		TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Out);
		Writer->WriteObjectStart();
		Case.Write(*Writer);
		Writer->WriteObjectEnd();
		ASSERT_TRUE(Writer->Close());
		EXPECT_EQ(Utf8(Out), std::string("{\n\t\"v\": ") + Case.Expected + "\n}");
	}
}

TEST(JsonWriter, CloseHandsTheTextOverOnlyWhenCalledAndSaysWhetherEverythingWasClosed)
{
	// Out holds "before" to show that nothing reaches it while writing goes on.
	FString Out(TEXT("before"));
	TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Out);
	Writer->WriteObjectStart();
	Writer->WriteArrayStart(TEXT("rows"));
	EXPECT_EQ(Utf8(Out), "before");

	// Close with scopes still open hands over the partial text but returns false.
	EXPECT_FALSE(Writer->Close());
	EXPECT_EQ(Utf8(Out), "{\n\t\"rows\": [");

	Writer->WriteArrayEnd();
	// Close may be called again; each call replaces Out with everything written so far and reports
	// whether all scopes are closed at that moment.
	EXPECT_FALSE(Writer->Close());
	Writer->WriteObjectEnd();
	EXPECT_TRUE(Writer->Close());
	EXPECT_EQ(Utf8(Out), "{\n\t\"rows\": []\n}");

	FString Empty(TEXT("before"));
	// A writer that wrote nothing closes with true and leaves the target empty, replacing
	// "before".
	EXPECT_TRUE(TJsonWriterFactory<>::Create(&Empty)->Close());
	EXPECT_EQ(Utf8(Empty), "");
}
