/*
 * Checks what the parser records for well-formed headers: class, function and property models with
 * their flags, metadata, comments, lines and default initializers. Each test builds a header with
 * HeaderWith or ClassWithMembers and parses it through Parse, or through ParseHeader directly when
 * the path must vary. Each test then compares whole flag sets and metadata maps, so an extra or
 * missing entry fails the test. The expected entries are written in alphabetical order.
 */
#include "HeaderToolTestSupport.h"
#include "Parser.h"

#include <gtest/gtest.h>

using namespace HeaderTool;
using namespace HeaderToolTest;

namespace
{
	// A class UThing whose body holds the members after the given section label.
	std::string ClassWithMembers(const std::string& Section, const std::string& Members, const std::string& Specifiers = "", const std::string& Api = "")
	{
		return HeaderWith("UCLASS(" + Specifiers + ")\nclass " + (Api.empty() ? "" : Api + " ") + "UThing : public UObject\n{\n\tGENERATED_BODY()\n" +
		                  (Section.empty() ? "" : Section + ":\n") + Members + "};\n");
	}
} // namespace

TEST(ParseHeader, ReadsTheClassItsFunctionsAndPropertiesWithTheirDeclarationsAndComments)
{
	// Given
	const std::string Text = HeaderWith("/**\n"
	                                    " * A thing.\n"
	                                    " * With two lines.\n"
	                                    " */\n"
	                                    "UCLASS()\n"
	                                    "class THING_API UThing : public UObject\n"
	                                    "{\n"
	                                    "\tGENERATED_BODY()\n"
	                                    "\n"
	                                    "public:\n"
	                                    "\t/** Does it. */\n"
	                                    "\tUFUNCTION(BlueprintCallable, Category = \"Things\", meta = (DisplayName = \"Do It\"))\n"
	                                    "\tvoid DoIt();\n"
	                                    "\n"
	                                    "\tUPROPERTY(EditAnywhere, Category = \"Things\", meta = (ClampMin = \"0\", ClampMax = \"10\"))\n"
	                                    "\tint32 Count = 3;\n"
	                                    "\n"
	                                    "\tUPROPERTY(EditAnywhere)\n"
	                                    "\tfloat Scale{2.5f};\n"
	                                    "\n"
	                                    "\tUPROPERTY(EditAnywhere)\n"
	                                    "\tbool bOn = true;\n"
	                                    "\n"
	                                    "\tFString NotReflected;\n"
	                                    "\tvoid NotReflectedEither() { NotReflected = TEXT(\"}\"); }\n"
	                                    "\tconst char* Raw() const { return R\"(\"} UPROPERTY()\n)\"; }\n"
	                                    "\n"
	                                    "protected:\n"
	                                    "\tUFUNCTION()\n"
	                                    "\tvirtual void Hook() const;\n"
	                                    "};\n");

	// When
	const FHeaderModel Header = Parse(Text);

	// Then
	ASSERT_EQ(Header.Classes.size(), 1u);
	const FClassModel& Class = Header.Classes[0];
	EXPECT_EQ(Class.Name, "UThing");
	EXPECT_EQ(Class.ShortName(), "Thing");
	EXPECT_EQ(Class.SuperName, "UObject");
	EXPECT_EQ(Class.Api, "THING_API");
	EXPECT_EQ(Class.GeneratedBodyLine, 11);
	EXPECT_FALSE(Class.bDeclaresDefaultConstructor);
	// THING_API adds CLASS_RequiredAPI, and even a UCLASS() without specifiers gets
	// CLASS_MatchedSerializers and CLASS_Native.
	EXPECT_EQ(Class.ClassFlags, (FFlags{"CLASS_MatchedSerializers", "CLASS_Native", "CLASS_RequiredAPI"}));
	EXPECT_EQ(Class.StaticClassFlags, (FFlags{"CLASS_Intrinsic"}));
	// The class keeps its comment verbatim alongside the stripped tooltip, and IncludePath and
	// ModuleRelativePath come from the header path.
	EXPECT_EQ(Class.MetaData, (FMetaData{
	                              {"Comment", "/**\n * A thing.\n * With two lines.\n */"},
	                              {"IncludePath", "Thing.h"},
	                              {"ModuleRelativePath", "Public/Thing.h"},
	                              {"ToolTip", "A thing.\nWith two lines."},
	                          }));

	ASSERT_EQ(Class.Functions.size(), 2u);
	const FFunctionModel& DoIt = Class.Functions[0];
	EXPECT_EQ(DoIt.Name, "DoIt");
	EXPECT_EQ(DoIt.Line, 16);
	// A non-virtual function gets FUNC_Final, and the public section gives FUNC_Public.
	EXPECT_EQ(DoIt.Flags, (FFlags{"FUNC_BlueprintCallable", "FUNC_Final", "FUNC_Native", "FUNC_Public"}));
	EXPECT_EQ(DoIt.MetaData, (FMetaData{
	                             {"Category", "Things"},
	                             {"Comment", "/** Does it. */"},
	                             {"DisplayName", "Do It"},
	                             {"ModuleRelativePath", "Public/Thing.h"},
	                             {"ToolTip", "Does it."},
	                         }));
	const FFunctionModel& Hook = Class.Functions[1];
	EXPECT_EQ(Hook.Name, "Hook");
	EXPECT_EQ(Hook.Line, 34);
	EXPECT_TRUE(Hook.bVirtual);
	EXPECT_TRUE(Hook.bConst);
	// Being virtual, Hook has no FUNC_Final, and const adds FUNC_Const. With no comment and no
	// meta, only ModuleRelativePath is recorded.
	EXPECT_EQ(Hook.Flags, (FFlags{"FUNC_Const", "FUNC_Native", "FUNC_Protected"}));
	EXPECT_EQ(Hook.MetaData, (FMetaData{{"ModuleRelativePath", "Public/Thing.h"}}));

	// Only three properties: the unmarked FString is skipped, and the '}' and UPROPERTY() inside
	// the TEXT and raw string literals are not read as code, which would otherwise end the class
	// early or add a property.
	ASSERT_EQ(Class.Properties.size(), 3u);
	const FPropertyModel& Count = Class.Properties[0];
	EXPECT_EQ(Count.Name, "Count");
	EXPECT_EQ(Count.Type, EPropertyType::Int32);
	// Default holds the initializer as written: 3 after '=', and the whole braced {2.5f} for brace
	// initialization.
	EXPECT_EQ(Count.Default, "3");
	// With neither Blueprint specifier, only CPF_Edit and the access flag are set; Category and
	// the clamps go to metadata, not flags.
	EXPECT_EQ(Count.Flags, (FFlags{"CPF_Edit", "CPF_NativeAccessSpecifierPublic"}));
	EXPECT_EQ(Count.MetaData, (FMetaData{
	                              {"Category", "Things"},
	                              {"ClampMax", "10"},
	                              {"ClampMin", "0"},
	                              {"ModuleRelativePath", "Public/Thing.h"},
	                          }));
	EXPECT_EQ(Class.Properties[1].Type, EPropertyType::Float);
	EXPECT_EQ(Class.Properties[1].Default, "{2.5f}");
	EXPECT_EQ(Class.Properties[2].Type, EPropertyType::Bool);
	EXPECT_EQ(Class.Properties[2].Name, "bOn");
	EXPECT_EQ(Class.Properties[2].Default, "true");
}

TEST(ParseHeader, ClassSpecifiersAndTheExportMacroSetClassAndCompiledInFlags)
{
	struct FCase
	{
		const char* Specifiers;
		const char* Api;
		FFlags ClassFlags;
		FFlags StaticClassFlags;
		FMetaData SpecifierMetaData;
	};
	// Abstract and Transient appear in both flag sets and MinimalAPI only in the class flags, and
	// lowercase transient is accepted. Blueprintable adds no flag but sets BlueprintType and
	// IsBlueprintBase metadata, and meta entries such as ShortTooltip are copied as given.
	const FCase Cases[] = {
	    {"", "THING_API", {"CLASS_MatchedSerializers", "CLASS_Native", "CLASS_RequiredAPI"}, {"CLASS_Intrinsic"}, {}},
	    {"", "", {"CLASS_MatchedSerializers", "CLASS_Native"}, {"CLASS_Intrinsic"}, {}},
	    {"Abstract", "", {"CLASS_Abstract", "CLASS_MatchedSerializers", "CLASS_Native"}, {"CLASS_Abstract", "CLASS_Intrinsic"}, {}},
	    {"MinimalAPI, transient", "", {"CLASS_MatchedSerializers", "CLASS_MinimalAPI", "CLASS_Native", "CLASS_Transient"}, {"CLASS_Intrinsic", "CLASS_Transient"}, {}},
	    {"Blueprintable, meta = (ShortTooltip = \"Short\")",
	     "",
	     {"CLASS_MatchedSerializers", "CLASS_Native"},
	     {"CLASS_Intrinsic"},
	     {{"BlueprintType", "true"}, {"IsBlueprintBase", "true"}, {"ShortTooltip", "Short"}}},
	};
	for (const FCase& Case : Cases)
	{
		// at(0) throws when no class was read, so the test fails rather than reading past the
		// vector.
		const FClassModel Class = Parse(ClassWithMembers("", "", Case.Specifiers, Case.Api)).Classes.at(0);

		EXPECT_EQ(Class.ClassFlags, Case.ClassFlags) << Case.Specifiers;
		EXPECT_EQ(Class.StaticClassFlags, Case.StaticClassFlags) << Case.Specifiers;
		FMetaData Expected = Case.SpecifierMetaData;
		// These two keys come from the header path in every case, so each expectation gets them.
		Expected.emplace("IncludePath", "Thing.h");
		Expected.emplace("ModuleRelativePath", "Public/Thing.h");
		EXPECT_EQ(Class.MetaData, Expected) << Case.Specifiers;
	}
}

TEST(ParseHeader, FunctionDeclarationSectionAndSpecifiersSetTheFunctionFlags)
{
	struct FCase
	{
		const char* Section;
		const char* Specifiers;
		const char* Declaration;
		FFlags Flags;
	};
	// Every function gets FUNC_Native, while virtual or override removes FUNC_Final. Specifiers
	// match without regard to case, an explicit (void) counts as no parameters, and an inline body
	// is allowed.
	const FCase Cases[] = {
	    {"public", "BlueprintCallable", "void Run();", {"FUNC_BlueprintCallable", "FUNC_Final", "FUNC_Native", "FUNC_Public"}},
	    {"public", "", "virtual void Run();", {"FUNC_Native", "FUNC_Public"}},
	    {"public", "Exec", "void Run() override;", {"FUNC_Exec", "FUNC_Native", "FUNC_Public"}},
	    {"public", "", "void Run() const;", {"FUNC_Const", "FUNC_Final", "FUNC_Native", "FUNC_Public"}},
	    {"protected", "blueprintcallable", "void Run(void);", {"FUNC_BlueprintCallable", "FUNC_Final", "FUNC_Native", "FUNC_Protected"}},
	    {"private", "", "void Run() { Helper(); }", {"FUNC_Final", "FUNC_Native", "FUNC_Private"}},
	    // What follows GENERATED_BODY() without a label is private.
	    {"", "", "void Run();", {"FUNC_Final", "FUNC_Native", "FUNC_Private"}},
	};
	for (const FCase& Case : Cases)
	{
		const FClassModel Class = Parse(ClassWithMembers(Case.Section, std::string("\tUFUNCTION(") + Case.Specifiers + ")\n\t" + Case.Declaration + "\n")).Classes.at(0);

		ASSERT_EQ(Class.Functions.size(), 1u) << Case.Declaration;
		EXPECT_EQ(Class.Functions[0].Name, "Run");
		EXPECT_EQ(Class.Functions[0].Flags, Case.Flags) << Case.Section << " " << Case.Specifiers << " " << Case.Declaration;
	}
}

TEST(ParseHeader, PropertySectionAndSpecifiersSetThePropertyFlags)
{
	struct FCase
	{
		const char* Section;
		const char* Specifiers;
		FFlags Flags;
	};
	// As these cases show, Visible* adds CPF_EditConst and *DefaultsOnly adds
	// CPF_DisableEditOnInstance. EditInstanceOnly adds CPF_DisableEditOnTemplate, and
	// BlueprintReadOnly sets both CPF_BlueprintVisible and CPF_BlueprintReadOnly. A private
	// BlueprintReadWrite is accepted once AllowPrivateAccess is true.
	const FCase Cases[] = {
	    {"public", "EditAnywhere", {"CPF_Edit", "CPF_NativeAccessSpecifierPublic"}},
	    {"public", "editanywhere", {"CPF_Edit", "CPF_NativeAccessSpecifierPublic"}},
	    {"public", "EditAnywhere, BlueprintReadWrite", {"CPF_BlueprintVisible", "CPF_Edit", "CPF_NativeAccessSpecifierPublic"}},
	    {"public", "VisibleAnywhere, BlueprintReadOnly", {"CPF_BlueprintReadOnly", "CPF_BlueprintVisible", "CPF_Edit", "CPF_EditConst", "CPF_NativeAccessSpecifierPublic"}},
	    {"public", "EditDefaultsOnly", {"CPF_DisableEditOnInstance", "CPF_Edit", "CPF_NativeAccessSpecifierPublic"}},
	    {"public", "EditInstanceOnly, AdvancedDisplay", {"CPF_AdvancedDisplay", "CPF_DisableEditOnTemplate", "CPF_Edit", "CPF_NativeAccessSpecifierPublic"}},
	    {"public", "VisibleDefaultsOnly", {"CPF_DisableEditOnInstance", "CPF_Edit", "CPF_EditConst", "CPF_NativeAccessSpecifierPublic"}},
	    {"protected", "BlueprintReadOnly", {"CPF_BlueprintReadOnly", "CPF_BlueprintVisible", "CPF_NativeAccessSpecifierProtected"}},
	    {"private", "Transient", {"CPF_NativeAccessSpecifierPrivate", "CPF_Transient"}},
	    {"private", "BlueprintReadWrite, meta = (AllowPrivateAccess = \"true\")", {"CPF_BlueprintVisible", "CPF_NativeAccessSpecifierPrivate"}},
	};
	for (const FCase& Case : Cases)
	{
		// Each case reflects one int32 named Value, so only the section and specifiers change the
		// flags.
		const FClassModel Class = Parse(ClassWithMembers(Case.Section, std::string("\tUPROPERTY(") + Case.Specifiers + ")\n\tint32 Value;\n")).Classes.at(0);

		ASSERT_EQ(Class.Properties.size(), 1u) << Case.Specifiers;
		EXPECT_EQ(Class.Properties[0].Flags, Case.Flags) << Case.Section << " " << Case.Specifiers;
	}
}

TEST(ParseHeader, UnknownMetaDataKeysAreCarriedAndAnExplicitToolTipWinsOverTheComment)
{
	// Given
	const std::string Members = "\t/** From the comment. */\n"
	                            "\tUPROPERTY(EditAnywhere, meta = (SomeFutureKey, Units = \"cm\", UIMin = -5, UIMax = 5.5, ToolTip = \"Explicit \\\"quoted\\\"\"))\n"
	                            "\tfloat Value;\n";

	// When
	const FPropertyModel Property = Parse(ClassWithMembers("public", Members)).Classes.at(0).Properties.at(0);

	// Then
	EXPECT_EQ(Property.MetaData, (FMetaData{
	                                 {"Comment", "/** From the comment. */"},
	                                 {"ModuleRelativePath", "Public/Thing.h"},
	                                 {"SomeFutureKey", ""},
	                                 {"ToolTip", "Explicit \"quoted\""},
	                                 {"UIMax", "5.5"},
	                                 {"UIMin", "-5"},
	                                 {"Units", "cm"},
	                             }));
}

TEST(ParseHeader, OnlyTheDocumentationCommentRightBeforeADeclarationBecomesItsToolTip)
{
	struct FCase
	{
		const char* Members;
		const char* ToolTip;
	};
	const FCase Cases[] = {
	    {"\t/** Before the macro. */\n\tUPROPERTY()\n\tint32 Value;\n", "Before the macro."},
	    {"\tUPROPERTY()\n\t/** Between macro and member. */\n\tint32 Value;\n", "Between macro and member."},
	    {"\t/** Across a directive. */\n#pragma warning(disable)\n\tUPROPERTY()\n\tint32 Value;\n", "Across a directive."},
	    {"\t// A plain comment.\n\tUPROPERTY()\n\tint32 Value;\n", ""},
	    {"\t/* A plain block comment. */\n\tUPROPERTY()\n\tint32 Value;\n", ""},
	    {"\t/**/\n\tUPROPERTY()\n\tint32 Value;\n", ""},
	    {"\t/** Belongs to Other. */\n\tint32 Other;\n\tUPROPERTY()\n\tint32 Value;\n", ""},
	};
	for (const FCase& Case : Cases)
	{
		const FPropertyModel Property = Parse(ClassWithMembers("public", Case.Members)).Classes.at(0).Properties.at(0);

		const auto ToolTip = Property.MetaData.find("ToolTip");
		// A missing ToolTip key reads as empty, matching the cases that expect none.
		EXPECT_EQ(ToolTip == Property.MetaData.end() ? "" : ToolTip->second, Case.ToolTip) << Case.Members;
		// Comment is recorded exactly when a tooltip is, so each case checks both together.
		EXPECT_EQ(Property.MetaData.count("Comment"), std::string(Case.ToolTip).empty() ? 0u : 1u) << Case.Members;
	}
}

TEST(ParseHeader, IncludePathIsRelativeToPublicOrPrivateAndModuleRelativePathToTheModule)
{
	struct FCase
	{
		const char* RelativePath;
		const char* IncludePath;
	};
	// IncludePath drops a leading Public/ or Private/ and keeps any subfolder; for example,
	// Public/Things/Thing.h gives Things/Thing.h.
	const FCase Cases[] = {
	    {"Public/Thing.h", "Thing.h"},
	    {"Public/Things/Thing.h", "Things/Thing.h"},
	    {"Private/Thing.h", "Thing.h"},
	};
	for (const FCase& Case : Cases)
	{
		// ParseHeader is called directly so the header path can vary. Here the module folder ends
		// with a slash, yet the expected paths show no doubled separator.
		const FHeaderModel Header = ParseHeader(ClassWithMembers("", ""), ModuleDir + "/" + Case.RelativePath, "Thing", ModuleDir + "/");

		EXPECT_EQ(Header.IncludePath, Case.IncludePath);
		EXPECT_EQ(Header.ModuleRelativePath, Case.RelativePath);
		EXPECT_EQ(Header.Classes.at(0).MetaData.at("IncludePath"), Case.IncludePath);
		EXPECT_EQ(Header.Classes.at(0).MetaData.at("ModuleRelativePath"), Case.RelativePath);
	}
}

TEST(ParseHeader, NotesTheConstructorsAndDestructorTheClassDeclaresItself)
{
	struct FCase
	{
		const char* Members;
		bool bDefaultConstructor;
		bool bDestructor;
	};
	// Only declarations named after the class count. UThing() and explicit UThing(void) are
	// default constructors, UThing(int32) is not, and ~UThing is the destructor. A nested type's
	// constructor and a local UThing inside a function body are ignored.
	const FCase Cases[] = {
	    {"\tUThing();\n", true, false},
	    {"\texplicit UThing(void) {}\n", true, false},
	    {"\tUThing(int32 Value);\n\tvirtual ~UThing() override;\n", false, true},
	    {"\tstruct FNested\n\t{\n\t\tFNested();\n\t};\n\tvoid Reset() { UThing Other; }\n", false, false},
	};
	for (const FCase& Case : Cases)
	{
		const FClassModel Class = Parse(ClassWithMembers("public", Case.Members)).Classes.at(0);

		EXPECT_EQ(Class.bDeclaresDefaultConstructor, Case.bDefaultConstructor) << Case.Members;
		EXPECT_EQ(Class.bDeclaresDestructor, Case.bDestructor) << Case.Members;
	}
}

TEST(ParseHeader, ReadsEveryReflectedClassOfAHeaderEachWithItsGeneratedBodyLine)
{
	const std::string Text = HeaderWith("UCLASS()\nclass UFirst : public UObject\n{\n\tGENERATED_BODY()\n};\n"
	                                    "\n"
	                                    "class FUnreflected\n{\n\tint32 Value;\n};\n"
	                                    "\n"
	                                    "UCLASS()\nclass USecond : public UFirst\n{\n\tGENERATED_BODY()\n};\n");

	const FHeaderModel Header = Parse(Text);

	ASSERT_EQ(Header.Classes.size(), 2u);
	EXPECT_EQ(Header.Classes[0].Name, "UFirst");
	EXPECT_EQ(Header.Classes[0].GeneratedBodyLine, 7);
	EXPECT_EQ(Header.Classes[1].Name, "USecond");
	// A reflected class declared earlier in the same header is accepted as a base and recorded as
	// SuperName.
	EXPECT_EQ(Header.Classes[1].SuperName, "UFirst");
	EXPECT_EQ(Header.Classes[1].GeneratedBodyLine, 18);
}
