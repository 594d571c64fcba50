/*
 * Feeds the parser small headers it must refuse and checks the exact error each one raises. The
 * error is written as the header path, the line and the message. Each case pairs a header text
 * with the expected line and message. ErrorOf gives the thrown text, or an empty string when
 * parsing succeeds.
 */
#include "HeaderToolTestSupport.h"

#include <gtest/gtest.h>

using namespace HeaderToolTest;

namespace
{
	// A class UThing whose public members start on line 9.
	std::string ClassWith(const std::string& Members)
	{
		return HeaderWith("UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\npublic:\n" + Members + "};\n");
	}

	const std::string ClassBody = "{\n\tGENERATED_BODY()\n};\n";
} // namespace

TEST(HeaderErrors, WhatTheToolCannotReadFailsWithTheFileLineAndWhy)
{
	// One header that must fail, the line the error should name, and the words after "error: ".
	struct FCase
	{
		// The whole header, built with ClassWith or HeaderWith so lines stay predictable. The
		// cases also show that metadata keys match without regard to case: 'clampmax' is read as
		// ClampMax, and 'DisplayName' and 'displayname' count as the same key twice. Unquoted
		// numbers such as 5 are accepted as meta values.
		std::string Text;
		// Counted from 1. Type, parameter and declaration-shape errors name the member line (10),
		// while specifier and metadata errors name the macro line (9).
		int Line;
		// Only the message; the path and line are added by the check below.
		std::string Message;
	};
	const FCase Cases[] = {
	    // Declarations the generated code could not serve.
	    {ClassWith("\tUPROPERTY(EditAnywhere)\n\tFString Name;\n"), 10, "unsupported property type 'FString' of 'Name'; the header tool handles float, int32 and bool"},
	    {ClassWith("\tUPROPERTY()\n\tTObjectPtr<UObject> Target;\n"), 10,
	     "unsupported property type 'TObjectPtr<UObject>' of 'Target'; the header tool handles float, int32 and bool"},
	    {ClassWith("\tUFUNCTION()\n\tvoid Run(int32 Times);\n"), 10,
	     "cannot thunk 'Run': it takes parameters (int32 Times), and the header tool handles UFUNCTIONs without parameters"},
	    {ClassWith("\tUFUNCTION()\n\tint32 Count();\n"), 10, "cannot thunk 'Count': it returns 'int32', and the header tool handles UFUNCTIONs that return void"},
	    {ClassWith("\tUFUNCTION()\n\tstatic void Run();\n"), 10, "static UFUNCTIONs are not supported by the header tool"},
	    {ClassWith("\tUFUNCTION()\n\tvirtual void Run() = 0;\n"), 10, "'Run' = 0 cannot be a UFUNCTION; it needs a native body to call"},
	    {ClassWith("\tUFUNCTION()\n\tvoid Run();\n\tUFUNCTION()\n\tvoid Run() const;\n"), 12, "UFUNCTION 'Run' is overloaded; reflected functions need unique names"},
	    {ClassWith("\tUPROPERTY()\n\tuint8 bFlag : 1;\n"), 10, "the bitfield UPROPERTY 'bFlag' is not supported; declare it as bool"},
	    {ClassWith("\tUPROPERTY()\n\tint32 Values[4];\n"), 10, "the fixed-size array UPROPERTY 'Values' is not supported"},
	    {ClassWith("\tUPROPERTY()\n\tint32 A, B;\n"), 10, "declare one member per UPROPERTY"},
	    {ClassWith("\tUPROPERTY()\n\tstatic int32 Shared;\n"), 10, "a UPROPERTY cannot be static"},
	    // Specifiers and metadata.
	    {ClassWith("\tUFUNCTION(BlueprintCallabel)\n\tvoid Run();\n"), 9, "unknown function specifier 'BlueprintCallabel'"},
	    {ClassWith("\tUFUNCTION(BlueprintPure)\n\tvoid Run();\n"), 9, "BlueprintPure needs a return value, and the header tool thunks only functions returning void"},
	    {ClassWith("\tUPROPERTY(EditAnywhere, VisibleAnywhere)\n\tint32 Value;\n"), 9, "'VisibleAnywhere' cannot be combined with 'EditAnywhere'"},
	    {ClassWith("\tUPROPERTY(EditAnywhere, EditAnywhere)\n\tint32 Value;\n"), 9, "specifier 'EditAnywhere' is given twice"},
	    {ClassWith("\tUPROPERTY(Category)\n\tint32 Value;\n"), 9, "specifier 'Category' needs a value"},
	    {ClassWith("\tUPROPERTY(EditAnywhere = true)\n\tint32 Value;\n"), 9, "specifier 'EditAnywhere' takes no value"},
	    {ClassWith("\tUPROPERTY(Config)\n\tint32 Value;\n"), 9, "Config properties are not supported by the stand-in"},
	    {ClassWith("\tUPROPERTY(EditAnywhere, meta = (ClampMin = \"zero\"))\n\tint32 Value;\n"), 9, "ClampMin of 'Value' is not a number: \"zero\""},
	    {ClassWith("\tUPROPERTY(meta = (clampmax = \"1\"))\n\tbool bValue;\n"), 9, "ClampMax applies to numbers, and 'bValue' is a bool"},
	    {ClassWith("\tUPROPERTY(meta = (ClampMin = 5, ClampMax = 1))\n\tint32 Value;\n"), 9, "ClampMin of 'Value' is greater than its ClampMax"},
	    {ClassWith("\tUPROPERTY(meta = (DisplayName = \"A\", displayname = \"B\"))\n\tint32 Value;\n"), 9, "metadata key 'displayname' is given twice"},
	    {ClassWith("private:\n\tUPROPERTY(BlueprintReadWrite)\n\tint32 Value;\n"), 11,
	     "'Value' is private and Blueprint-visible; make it protected or public, or add meta=(AllowPrivateAccess=\"true\")"},
	    // Malformed syntax.
	    {ClassWith("\tUPROPERTY(EditAnywhere, meta = DisplayName)\n\tint32 Value;\n"), 9, "expected '(' after meta=, found 'DisplayName'"},
	    {ClassWith("\tUPROPERTY(EditAnywhere, meta)\n\tint32 Value;\n"), 9, "meta needs a list: meta=(Key=\"Value\", ...)"},
	    {ClassWith("\tUPROPERTY(EditAnywhere\n\tint32 Value;\n"), 10, "expected ',' or ')' in UPROPERTY(...), found 'int32'"},
	    {ClassWith("\tUPROPERTY(, EditAnywhere)\n\tint32 Value;\n"), 9, "expected a specifier in UPROPERTY(...), found ','"},
	    {ClassWith("\tUPROPERTY(Category = )\n\tint32 Value;\n"), 9, "expected a value for the specifier Category, found ')'"},
	    {ClassWith("\tUPROPERTY(meta = (DisplayName = \"Open))\n\tint32 Value;\n"), 9, "unterminated string literal"},
	    {ClassWith("\tUPROPERTY()\n\tint32 Value\n"), 11, "expected a member variable after UPROPERTY(...), found '}'"},
	    {ClassWith("\tUFUNCTION()\n"), 10, "expected a function declaration after UFUNCTION(...), found '}'"},
	    {HeaderWith("/** Never closed.\nUCLASS()\n"), 4, "unterminated comment"},
	    {ClassWith("\tvoid Log() { Print(R\"x(never closed)\"); }\n"), 9, "unterminated raw string literal"},
	    {HeaderWith("UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n"), 8, "the body of UThing is never closed"},
	    // Classes the tool cannot reflect.
	    {HeaderWith("UCLASS()\nclass UThing : public UObject\n{\npublic:\n\tvoid Run();\n};\n"), 4, "class UThing has no GENERATED_BODY()"},
	    {HeaderWith("UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tGENERATED_BODY()\n};\n"), 8, "class UThing has a second GENERATED_BODY()"},
	    {HeaderWith("UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_UCLASS_BODY()\n};\n"), 7, "GENERATED_UCLASS_BODY is not supported; use GENERATED_BODY()"},
	    {HeaderWith("UCLASS()\nstruct UThing : public UObject\n" + ClassBody), 5, "UCLASS declares a class; use 'class', not 'struct'"},
	    {HeaderWith("UCLASS()\nclass FThing : public UObject\n" + ClassBody), 5, "the reflected class 'FThing' must be named with the U prefix (A for actors)"},
	    {HeaderWith("UCLASS()\nclass UThing\n" + ClassBody), 6, "class UThing must derive from a UObject class"},
	    {HeaderWith("UCLASS()\nclass UThing : UObject\n" + ClassBody), 5, "class UThing must name its base as 'public UObject'"},
	    {HeaderWith("UCLASS()\nclass UThing : public UObject, public IThing\n" + ClassBody), 5,
	     "class UThing has more than one base; interfaces are not supported by the header tool"},
	    {HeaderWith("UCLASS()\nclass UThing : public TBase<UObject>\n" + ClassBody), 5,
	     "the base class of UThing must be a plain class name; qualified and template bases are not supported"},
	    {HeaderWith("UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n}\n"), 9, "expected ';' after the body of UThing, found the end of the file"},
	    {HeaderWith("namespace Things\n{\nUCLASS()\nclass UThing : public UObject\n" + ClassBody + "}\n"), 6, "UCLASS inside a namespace or another type is not supported"},
	    {ClassWith("\tUCLASS()\n\tclass UInner : public UObject\n\t{\n\t};\n"), 9, "UCLASS inside the class UThing is not supported"},
	    {ClassWith("\tstruct FInner\n\t{\n\t\tUPROPERTY()\n\t\tint32 Value;\n\t};\n"), 11, "UPROPERTY inside a nested type or a function body is not supported"},
	    {ClassWith("#if WITH_EDITOR\n\tUFUNCTION()\n\tvoid Run();\n#endif\n"), 9, "#if inside the reflected class UThing is not supported"},
	    {HeaderWith("USTRUCT()\nstruct FThing\n" + ClassBody), 4, "USTRUCT is not supported by the stand-in's header tool"},
	    {HeaderWith("class FPlain\n{\n\tUPROPERTY()\n\tint32 Value;\n};\n"), 6, "UPROPERTY outside a UCLASS"},
	    {HeaderWith("DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDone);\n"), 4, "DECLARE_DYNAMIC_MULTICAST_DELEGATE: dynamic delegates are not supported by the stand-in's header tool"},
	    // The include the generated body depends on.
	    {"#pragma once\nUCLASS()\nclass UThing : public UObject\n" + ClassBody, 2, "a header with a UCLASS must include \"Thing.generated.h\""},
	    {"#pragma once\n#include \"Thing.generated.h\"\n#include \"Other.h\"\nUCLASS()\nclass UThing : public UObject\n" + ClassBody, 3,
	     "\"Thing.generated.h\" must be the last #include of the header"},
	};
	// A header that wrongly parses gives an empty actual string, so the failure shows an empty
	// left side.
	for (const FCase& Case : Cases)
	{
		// For example, /Project/Plugins/Thing/Source/Thing/Public/Thing.h:10: error: unsupported
		// property type 'FString' of 'Name'; the header tool handles float, int32 and bool.
		EXPECT_EQ(ErrorOf(Case.Text), HeaderPath + ":" + std::to_string(Case.Line) + ": error: " + Case.Message) << Case.Text;
	}
}
