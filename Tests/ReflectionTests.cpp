/*
 * Checks what reflection exposes of the plugin's editor subsystem and commandlet: class flags,
 * package, metadata, the four callable report functions, and the three editable settings with
 * their clamps and defaults. It also checks that calling each report function by name through
 * ProcessEvent with a null parameter frame writes the same log lines, report text and file as a
 * direct call. Other tests check that edits made through the details-panel text path are clamped
 * while native assignments are not. Helpers in the anonymous namespace turn names and metadata
 * into UTF-8 std::string, so gtest can compare them with narrow literals and print them on
 * failure.
 */
#include "Commandlets/Commandlet.h"
#include "Containers/StringConv.h"
#include "EditorSubsystem.h"
#include "StandIn/PropertyEditing.h"
#include "Support/CommandletLookup.h"
#include "Support/ContentFixture.h"
#include "Support/PluginTestFixture.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>
#include <functional>
#include <vector>

// What Blueprints, Python and the details panel see of the plugin's subsystem: read from the class
// object that the header tool built from the plugin's header.
namespace
{
	UClass* SubsystemClass()
	{
		return UKestraneQORINSubsystem::StaticClass();
	}

	std::string Utf8(const FString& Text)
	{
		return StringConv::Utf16ToUtf8(Text.GetStdView());
	}

	// Templated so that the same call reads metadata from a UClass, a UFunction or an FProperty.
	template <typename FieldType>
	std::string Meta(const FieldType* Field, const TCHAR* Key)
	{
		return Utf8(Field->GetMetaData(Key));
	}

	// Names are collected in TFieldRange's iteration order, so comparing against a vector checks
	// order as well as membership; SuperFlags decides whether inherited fields join the list.
	template <typename FieldType>
	std::vector<std::string> NamesOf(const UClass* Class, EFieldIteratorFlags::SuperClassFlags SuperFlags)
	{
		std::vector<std::string> Names;
		for (FieldType* Field : TFieldRange<FieldType>(Class, SuperFlags))
		{
			Names.push_back(Utf8(Field->GetName()));
		}
		return Names;
	}

	// The value a property holds in the object, read through reflection as a number (bool: 0 or 1).
	double ValueOf(const UObject* Object, const FProperty* Property)
	{
		if (const FFloatProperty* Float = CastField<FFloatProperty>(Property))
		{
			return Float->GetPropertyValue_InContainer(Object);
		}
		if (const FIntProperty* Int = CastField<FIntProperty>(Property))
		{
			return Int->GetPropertyValue_InContainer(Object);
		}
		const FBoolProperty* Bool = CastField<FBoolProperty>(Property);
		return (Bool && Bool->GetPropertyValue_InContainer(Object)) ? 1.0 : 0.0;
	}

	// A name the class lacks gives null, which ValueOf turns into 0.0 rather than failing.
	const FProperty* PropertyNamed(const TCHAR* Name)
	{
		return SubsystemClass()->FindPropertyByName(FName(Name));
	}
} // namespace

TEST(ReflectedSubsystem, IsAnEditorSubsystemClassWithTheHeadersFlagsAndTooltipInTheEditorOnlyScriptPackage)
{
	const UClass* Class = SubsystemClass();

	EXPECT_EQ(Utf8(Class->GetName()), "KestraneQORINSubsystem");
	EXPECT_EQ(Class->GetSuperClass(), UEditorSubsystem::StaticClass());
	// Flags are compared by equality, so any extra or missing flag fails, not only a missing one.
	EXPECT_EQ(Class->ClassFlags, CLASS_MatchedSerializers | CLASS_Native | CLASS_RequiredAPI);
	EXPECT_EQ(UKestraneQORINSubsystem::StaticClassFlags, CLASS_Intrinsic);
	EXPECT_EQ(Class->ClassCastFlags, CASTCLASS_None);
	EXPECT_EQ(Meta(Class, TEXT("ToolTip")), "Editor subsystem for Kestrane QORIN (QORIN).\nLogs and helps optimize game, textures, shaders; identifies solvable bottlenecks.");
	EXPECT_EQ(Meta(Class, TEXT("IncludePath")), "KestraneQORINSubsystem.h");
	EXPECT_EQ(Meta(Class, TEXT("ModuleRelativePath")), "Public/KestraneQORINSubsystem.h");
	const UPackage* Package = Class->GetPackage();
	ASSERT_NE(Package, nullptr);
	EXPECT_EQ(Utf8(Package->GetName()), "/Script/KestraneQORIN");
	// The package is both compiled-in and editor-only.
	EXPECT_EQ(Package->GetPackageFlags(), PKG_CompiledIn | PKG_EditorOnly);
	EXPECT_EQ(Utf8(Class->GetPathName()), "/Script/KestraneQORIN.KestraneQORINSubsystem");
	EXPECT_TRUE(Class->IsA<UClass>());
}

TEST(ReflectedSubsystem, OffersTheFourReportFunctionsToBlueprintsWithTheirNamesAndTooltips)
{
	struct FExpected
	{
		const TCHAR* Name;
		const char* DisplayName;
		const char* ToolTip;
	};
	const FExpected Functions[] = {
	    {TEXT("RunTextureAudit"), "Run Texture Audit", "Audit textures: list large/non-streaming textures and suggest fixes."},
	    {TEXT("RunShaderMaterialAudit"), "Run Shader/Material Audit", "Audit materials/shaders: list complex materials and suggest simplifications."},
	    {TEXT("RunBottleneckReport"), "Run Bottleneck Report", "Log a summary of common bottlenecks and actionable recommendations."},
	    {TEXT("RunFullOptimizationReport"), "Run Full Optimization Report",
	     "Run full optimization report: textures, materials/shaders, and bottleneck summary. Logs to Output Log and optional file."},
	};
	const UClass* Class = SubsystemClass();

	const std::vector<std::string> Expected = {"RunTextureAudit", "RunShaderMaterialAudit", "RunBottleneckReport", "RunFullOptimizationReport"};
	EXPECT_EQ(NamesOf<UFunction>(Class, EFieldIteratorFlags::ExcludeSuper), Expected);
	// Equal lists with and without super show that the base classes reflect no functions of their
	// own that would be mixed in.
	EXPECT_EQ(NamesOf<UFunction>(Class, EFieldIteratorFlags::IncludeSuper), Expected) << "no base class reflects functions of its own";
	for (const FExpected& Function : Functions)
	{
		const UFunction* Found = Class->FindFunctionByName(FName(Function.Name));
		ASSERT_NE(Found, nullptr) << Utf8(Function.Name);
		EXPECT_EQ(Found->FunctionFlags, FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable) << Utf8(Function.Name);
		EXPECT_EQ(Meta(Found, TEXT("Category")), "Kestrane QORIN");
		EXPECT_EQ(Meta(Found, TEXT("DisplayName")), Function.DisplayName);
		EXPECT_EQ(Meta(Found, TEXT("ToolTip")), Function.ToolTip);
		// The Comment metadata is the tooltip wrapped in doc-comment delimiters, which matches a
		// header doc comment carried into reflection.
		EXPECT_EQ(Meta(Found, TEXT("Comment")), std::string("/** ") + Function.ToolTip + " */");
		EXPECT_EQ(Meta(Found, TEXT("ModuleRelativePath")), "Public/KestraneQORINSubsystem.h");
		EXPECT_EQ(Found->GetOuterUClass(), Class);
		// No parameters, which is why the tests below can call these functions through
		// ProcessEvent with a null frame.
		EXPECT_EQ(Found->NumParms, 0);
		EXPECT_NE(Found->GetNativeFunc(), nullptr);
	}
}

TEST(ReflectedSubsystem, OffersTheThreeSettingsToTheDetailsPanelWithTheirTypesRangesAndTooltips)
{
	struct FExpected
	{
		const TCHAR* Name;
		FFieldClass* Type;
		const char* CppType;
		const char* ClampMin;
		const char* ClampMax;
		const char* ToolTip;
	};
	// Null clamps for the bool mean that no ClampMin or ClampMax metadata should exist at all; the
	// presence checks below compare against that.
	const FExpected Properties[] = {
	    {TEXT("TextureAuditMinSizeMB"), FFloatProperty::StaticClass(), "float", "0.01", "100", "Set minimum texture size (MB) to report in texture audit. Default 1.0."},
	    {TEXT("TextureAuditMaxEntries"), FIntProperty::StaticClass(), "int32", "0", "5000", "Maximum number of texture entries to log in detail. 0 = unlimited."},
	    {TEXT("bWriteReportToFile"), FBoolProperty::StaticClass(), "bool", nullptr, nullptr, "Write report to Saved/KestraneQORIN/ as well as Output Log."},
	};
	const UClass* Class = SubsystemClass();

	const std::vector<std::string> Expected = {"TextureAuditMinSizeMB", "TextureAuditMaxEntries", "bWriteReportToFile"};
	EXPECT_EQ(NamesOf<FProperty>(Class, EFieldIteratorFlags::ExcludeSuper), Expected);
	EXPECT_EQ(NamesOf<FProperty>(Class, EFieldIteratorFlags::IncludeSuper), Expected) << "no base class reflects properties of its own";
	for (const FExpected& Property : Properties)
	{
		const FProperty* Found = Class->FindPropertyByName(FName(Property.Name));
		ASSERT_NE(Found, nullptr) << Utf8(Property.Name);
		EXPECT_EQ(Found->GetClass(), Property.Type) << Utf8(Property.Name);
		EXPECT_EQ(Utf8(Found->GetCPPType()), Property.CppType);
		EXPECT_EQ(Found->PropertyFlags, CPF_Edit | CPF_NativeAccessSpecifierPublic) << Utf8(Property.Name);
		EXPECT_EQ(Found->GetOwnerClass(), Class);
		EXPECT_EQ(Meta(Found, TEXT("Category")), "Kestrane QORIN");
		EXPECT_EQ(Meta(Found, TEXT("ToolTip")), Property.ToolTip);
		EXPECT_EQ(Meta(Found, TEXT("ModuleRelativePath")), "Public/KestraneQORINSubsystem.h");
		EXPECT_EQ(Found->HasMetaData(TEXT("ClampMin")), Property.ClampMin != nullptr) << Utf8(Property.Name);
		EXPECT_EQ(Found->HasMetaData(TEXT("ClampMax")), Property.ClampMax != nullptr) << Utf8(Property.Name);
		if (Property.ClampMin && Property.ClampMax)
		{
			EXPECT_EQ(Meta(Found, TEXT("ClampMin")), Property.ClampMin);
			EXPECT_EQ(Meta(Found, TEXT("ClampMax")), Property.ClampMax);
		}
	}
}

TEST(ReflectedSubsystem, ReflectsNothingButItsReportFunctionsAndSettings)
{
	const UClass* Class = SubsystemClass();

	// Names of members used natively elsewhere in these tests, such as the report buffer and file
	// name, which must stay out of reflection and so out of Blueprints, Python and the details
	// panel.
	for (const TCHAR* Name : {TEXT("ReportBuffer"), TEXT("ReportFileName")})
	{
		EXPECT_EQ(Class->FindPropertyByName(FName(Name)), nullptr) << Utf8(Name);
	}
	for (const TCHAR* Name : {TEXT("LogToReport"), TEXT("FlushReportToFile")})
	{
		EXPECT_EQ(Class->FindFunctionByName(FName(Name)), nullptr) << Utf8(Name);
	}
}

TEST(ReflectedSubsystem, TheClassDefaultObjectCarriesTheDefaultSettings)
{
	const UObject* Default = SubsystemClass()->GetDefaultObject();

	ASSERT_NE(Default, nullptr);
	EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
	// Defaults read through reflection: 1.0 MB minimum, 100 entries, and writing to file on (bool
	// reads 1.0).
	EXPECT_EQ(ValueOf(Default, PropertyNamed(TEXT("TextureAuditMinSizeMB"))), 1.0);
	EXPECT_EQ(ValueOf(Default, PropertyNamed(TEXT("TextureAuditMaxEntries"))), 100.0);
	EXPECT_EQ(ValueOf(Default, PropertyNamed(TEXT("bWriteReportToFile"))), 1.0);
}

namespace
{
	class ReflectionCall : public FPluginTest
	{
	};

	class DetailsPanelEdit : public FPluginTest
	{
	protected:
		// Routes text through the property-edit path as the details panel would; Error receives
		// any message, and the result says whether the edit was accepted.
		bool Edit(const TCHAR* Property, const TCHAR* Text) { return StandIn::SetPropertyValueFromText(Subsystem, PropertyNamed(Property), FString(Text), Error); }
		double Stored(const TCHAR* Property) const { return ValueOf(Subsystem, PropertyNamed(Property)); }

		FString Error;
	};
} // namespace

TEST_F(ReflectionCall, CallingRunBottleneckReportByNameWithNoArgumentsWritesWhatADirectCallWrites)
{
	// Given what a direct call writes
	UKestraneQORINSubsystem* Direct = NewObject<UKestraneQORINSubsystem>();
	Direct->RunBottleneckReport();
	const std::vector<std::string> DirectLines = Log->LogLines();
	const std::string DirectReport = Utf8(Direct->ReportBuffer);
	delete Direct;
	// Clearing the direct call's messages leaves only the by-name call's lines for comparison.
	Log->Messages.clear();

	// When the function is called by name with an empty parameter frame, as Python calls it
	UFunction* Function = Subsystem->GetClass()->FindFunctionByName(FName(TEXT("RunBottleneckReport")));
	ASSERT_NE(Function, nullptr);
	// A null frame is valid only because the function takes no parameters.
	Subsystem->ProcessEvent(Function, nullptr);

	// Then
	ASSERT_FALSE(DirectLines.empty());
	EXPECT_EQ(Log->LogLines(), DirectLines);
	EXPECT_EQ(ReportText(), DirectReport);
}

namespace
{
	class ReflectionCallOnContent : public FContentTest
	{
	protected:
		// What one run left: its log lines, report text, file name and the file's text.
		struct FWritten
		{
			std::vector<std::string> LogLines;
			std::string Report;
			std::string FileName;
			std::string File;
		};

		// Runs on a fresh subsystem with no report folder yet, and forgets the log afterwards.
		FWritten RunOnFreshSubsystem(const std::function<void(UKestraneQORINSubsystem&)>& Run)
		{
			std::filesystem::remove_all(ProjectDir / "Saved");
			Log->Messages.clear();
			UKestraneQORINSubsystem* Fresh = NewObject<UKestraneQORINSubsystem>();
			Run(*Fresh);
			// File keeps its "<no file>" marker when no file name was set, so two runs that write
			// no file still compare equal.
			FWritten Written{Log->LogLines(), Utf8(Fresh->ReportBuffer), Utf8(Fresh->ReportFileName), "<no file>"};
			if (!Written.FileName.empty())
			{
				// The file is read before the subsystem is deleted, while its file name is still
				// at hand.
				Written.File = ReadFile(ReportFolder() / Written.FileName);
			}
			delete Fresh;
			Log->Messages.clear();
			return Written;
		}
	};
} // namespace

TEST_F(ReflectionCallOnContent, EveryReportFunctionCalledByNameWritesWhatADirectCallWrites)
{
	// A 3 MiB texture (3 * 1048576 bytes) and a translucent material give the audits something to
	// list.
	Content::Add({
	    Content::Texture(TEXT("/Game/Textures/T_Big.T_Big"), 3 * 1048576ull),
	    Content::Material(TEXT("/Game/Materials/M_Glass.M_Glass"), BLEND_Translucent, true),
	});
	struct FCase
	{
		const TCHAR* Name;
		void (UKestraneQORINSubsystem::*Direct)();
	};
	const FCase Cases[] = {
	    {TEXT("RunFullOptimizationReport"), &UKestraneQORINSubsystem::RunFullOptimizationReport},
	    {TEXT("RunTextureAudit"), &UKestraneQORINSubsystem::RunTextureAudit},
	    {TEXT("RunShaderMaterialAudit"), &UKestraneQORINSubsystem::RunShaderMaterialAudit},
	    {TEXT("RunBottleneckReport"), &UKestraneQORINSubsystem::RunBottleneckReport},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Utf8(FString(Case.Name)));
		// Given what a direct call writes
		const FWritten Direct = RunOnFreshSubsystem([&Case](UKestraneQORINSubsystem& Target) { (Target.*Case.Direct)(); });

		// When the function is called by name with an empty parameter frame, as Python calls it
		bool bFound = true;
		// Whether the function was found is carried out of the lambda through bFound, so the
		// assertion runs after the run has returned.
		const FWritten Called = RunOnFreshSubsystem(
		    [&Case, &bFound](UKestraneQORINSubsystem& Target)
		    {
			    UFunction* Function = Target.GetClass()->FindFunctionByName(FName(Case.Name));
			    bFound = Function != nullptr;
			    if (bFound)
			    {
				    Target.ProcessEvent(Function, nullptr);
			    }
		    });

		// Then
		ASSERT_TRUE(bFound);
		ASSERT_FALSE(Direct.LogLines.empty());
		EXPECT_EQ(Called.LogLines, Direct.LogLines);
		EXPECT_EQ(Called.Report, Direct.Report);
		EXPECT_EQ(Called.FileName, Direct.FileName);
		EXPECT_EQ(Called.File, Direct.File);
	}
}

TEST_F(DetailsPanelEdit, EachSettingIsClampedToItsHeadersRange)
{
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* Text;
		double Stored;
	};
	// The cases cover the clamps: 9000 is stored as 5000, -3 as 0, 0 as 0.01, 250.5 as 100, and
	// "false" as 0. The minimum is written as 0.01f because the float property holds 0.01f, which
	// widened to double differs from the double 0.01.
	const FCase Cases[] = {
	    {TEXT("TextureAuditMaxEntries"), TEXT("9000"), 5000}, {TEXT("TextureAuditMaxEntries"), TEXT("-3"), 0}, {TEXT("TextureAuditMinSizeMB"), TEXT("0"), 0.01f},
	    {TEXT("TextureAuditMinSizeMB"), TEXT("250.5"), 100},  {TEXT("bWriteReportToFile"), TEXT("false"), 0},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Edit(Case.Property, Case.Text)) << Utf8(Case.Text) << ": " << Utf8(Error);
		EXPECT_EQ(Stored(Case.Property), Case.Stored) << Utf8(Case.Property) << " = " << Utf8(Case.Text);
	}
}

TEST_F(DetailsPanelEdit, ANativeAssignmentIsNotClamped)
{
	// Plain member assignment bypasses the property-edit path, so the clamp metadata is never
	// applied.
	Subsystem->TextureAuditMaxEntries = 9000;
	Subsystem->TextureAuditMinSizeMB = 0.0f;

	EXPECT_EQ(Stored(TEXT("TextureAuditMaxEntries")), 9000);
	EXPECT_EQ(Stored(TEXT("TextureAuditMinSizeMB")), 0.0);
}

TEST(ReflectedCommandlet, TheScriptPackageHoldsTheSubsystemAndTheCommandletAndNothingElse)
{
	std::vector<std::string> Names;
	// All UObject-derived classes are filtered to the plugin's script package and sorted, so the
	// comparison does not depend on registration order.
	for (const UClass* Class : StandIn::GetDerivedClasses(UObject::StaticClass()))
	{
		if (Class->GetPackage() && Utf8(Class->GetPackage()->GetName()) == "/Script/KestraneQORIN")
		{
			Names.push_back(Utf8(Class->GetName()));
		}
	}
	std::sort(Names.begin(), Names.end());
	const UClass* Commandlet = FindCommandletClass(TEXT("KestraneQORINCommandlet"));

	EXPECT_EQ(Names, (std::vector<std::string>{"KestraneQORINCommandlet", "KestraneQORINSubsystem"}));
	ASSERT_NE(Commandlet, nullptr);
	EXPECT_EQ(Commandlet->GetSuperClass(), UCommandlet::StaticClass());
	// Not exported: the engine finds it by name, and nothing links against it.
	EXPECT_EQ(Commandlet->ClassFlags, CLASS_MatchedSerializers | CLASS_Native);
	EXPECT_EQ(Meta(Commandlet, TEXT("IncludePath")), "Commandlet/KestraneQORINCommandlet.h");
	EXPECT_EQ(Meta(Commandlet, TEXT("ModuleRelativePath")), "Private/Commandlet/KestraneQORINCommandlet.h");
	EXPECT_TRUE(NamesOf<UFunction>(Commandlet, EFieldIteratorFlags::ExcludeSuper).empty());
	EXPECT_TRUE(NamesOf<FProperty>(Commandlet, EFieldIteratorFlags::ExcludeSuper).empty());

	// Run as an editor commandlet whose result is the exit status, with its own summary line.
	const UCommandlet* Default = static_cast<const UCommandlet*>(Commandlet->GetDefaultObject());
	ASSERT_NE(Default, nullptr);
	EXPECT_TRUE(Default->IsEditor);
	EXPECT_TRUE(Default->LogToConsole);
	EXPECT_FALSE(Default->ShowErrorCount);
	EXPECT_TRUE(Default->UseCommandletResultAsExitCode);
	EXPECT_FALSE(Default->HelpUsage.IsEmpty());
}
