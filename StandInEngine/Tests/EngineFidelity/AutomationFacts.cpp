// Facts about the automation test framework and the other engine declarations the plugin's
// automation tests use.
#include "CoreMinimal.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Containers/StringConv.h"
#include "Editor.h"
#include "Editor/EditorEngine.h"
#include "EditorSubsystem.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/FileManager.h"
#include "Misc/AutomationTest.h"
#include "Misc/FileHelper.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

#include <concepts>
#include <type_traits>

// Build configuration.
static_assert(WITH_DEV_AUTOMATION_TESTS == 1, "WITH_DEV_AUTOMATION_TESTS is 1 in the debug and release builds");
// Checked against the other two macros rather than a literal, so the relation holds however those
// are set.
static_assert(WITH_AUTOMATION_TESTS == (WITH_DEV_AUTOMATION_TESTS || WITH_PERF_AUTOMATION_TESTS),
              "WITH_AUTOMATION_TESTS is WITH_DEV_AUTOMATION_TESTS || WITH_PERF_AUTOMATION_TESTS");
// UE_BUILD_SHIPPING is 0 or 1, so the worker is on in every build except shipping.
static_assert(WITH_AUTOMATION_WORKER == !UE_BUILD_SHIPPING, "WITH_AUTOMATION_WORKER defaults to !UE_BUILD_SHIPPING");

// EAutomationTestFlags, the 5.5+ form.
static_assert(std::is_enum_v<EAutomationTestFlags> && !std::is_convertible_v<EAutomationTestFlags, int>, "EAutomationTestFlags is an enum class");
// OR-ing two flags yields the enum type itself, which an enum class gets only from overloaded
// operators; without them the expression would not compile.
static_assert(std::is_same_v<decltype(EAutomationTestFlags::EditorContext | EAutomationTestFlags::EngineFilter), EAutomationTestFlags>,
              "EAutomationTestFlags has ENUM_CLASS_FLAGS operators");
// Each value is compared as an int, so a renumbered flag fails the build; contexts use the low
// five bits, features 0x100 and 0x200, and priorities and filters use higher bits.
static_assert((int)EAutomationTestFlags::None == 0x0, "EAutomationTestFlags::None is 0");
static_assert((int)EAutomationTestFlags::EditorContext == 0x1, "EAutomationTestFlags::EditorContext is 0x1");
static_assert((int)EAutomationTestFlags::ClientContext == 0x2, "EAutomationTestFlags::ClientContext is 0x2");
static_assert((int)EAutomationTestFlags::ServerContext == 0x4, "EAutomationTestFlags::ServerContext is 0x4");
static_assert((int)EAutomationTestFlags::CommandletContext == 0x8, "EAutomationTestFlags::CommandletContext is 0x8");
static_assert((int)EAutomationTestFlags::ProgramContext == 0x10, "EAutomationTestFlags::ProgramContext is 0x10");
// Feature flags start at 0x100, leaving a gap above the five context bits.
static_assert((int)EAutomationTestFlags::NonNullRHI == 0x100, "EAutomationTestFlags::NonNullRHI is 0x100");
static_assert((int)EAutomationTestFlags::RequiresUser == 0x200, "EAutomationTestFlags::RequiresUser is 0x200");
static_assert((int)EAutomationTestFlags::Disabled == 0x10000, "EAutomationTestFlags::Disabled is 0x10000");
// The four priorities take consecutive bits from 0x100000 to 0x800000.
static_assert((int)EAutomationTestFlags::CriticalPriority == 0x100000, "EAutomationTestFlags::CriticalPriority is 0x100000");
static_assert((int)EAutomationTestFlags::HighPriority == 0x200000, "EAutomationTestFlags::HighPriority is 0x200000");
static_assert((int)EAutomationTestFlags::MediumPriority == 0x400000, "EAutomationTestFlags::MediumPriority is 0x400000");
static_assert((int)EAutomationTestFlags::LowPriority == 0x800000, "EAutomationTestFlags::LowPriority is 0x800000");
// The six filters take consecutive bits from 0x1000000 to 0x20000000.
static_assert((int)EAutomationTestFlags::SmokeFilter == 0x1000000, "EAutomationTestFlags::SmokeFilter is 0x1000000");
static_assert((int)EAutomationTestFlags::EngineFilter == 0x2000000, "EAutomationTestFlags::EngineFilter is 0x2000000");
static_assert((int)EAutomationTestFlags::ProductFilter == 0x4000000, "EAutomationTestFlags::ProductFilter is 0x4000000");
static_assert((int)EAutomationTestFlags::PerfFilter == 0x8000000, "EAutomationTestFlags::PerfFilter is 0x8000000");
static_assert((int)EAutomationTestFlags::StressFilter == 0x10000000, "EAutomationTestFlags::StressFilter is 0x10000000");
static_assert((int)EAutomationTestFlags::NegativeFilter == 0x20000000, "EAutomationTestFlags::NegativeFilter is 0x20000000");

// The masks are namespace-scope constants since 5.5, no longer enumerators.
static_assert(std::is_same_v<decltype(EAutomationTestFlags_ApplicationContextMask), const EAutomationTestFlags>,
              "EAutomationTestFlags_ApplicationContextMask is a constexpr EAutomationTestFlags");
// 0x1 | 0x2 | 0x4 | 0x8 | 0x10 = 0x1f.
static_assert((int)EAutomationTestFlags_ApplicationContextMask == 0x1f, "EAutomationTestFlags_ApplicationContextMask is the five contexts");
// decltype of a namespace-scope constexpr variable keeps its const, which is why the expected type
// is const EAutomationTestFlags.
static_assert(std::is_same_v<decltype(EAutomationTestFlags_FeatureMask), const EAutomationTestFlags>, "EAutomationTestFlags_FeatureMask is a constexpr EAutomationTestFlags");
// 0x100 | 0x200 = 0x300.
static_assert((int)EAutomationTestFlags_FeatureMask == 0x300, "EAutomationTestFlags_FeatureMask is NonNullRHI | RequiresUser");
static_assert(std::is_same_v<decltype(EAutomationTestFlags_PriorityMask), const EAutomationTestFlags>, "EAutomationTestFlags_PriorityMask is a constexpr EAutomationTestFlags");
// 0x100000 | 0x200000 | 0x400000 | 0x800000 = 0xf00000.
static_assert((int)EAutomationTestFlags_PriorityMask == 0xf00000, "EAutomationTestFlags_PriorityMask is the four priorities");
static_assert(std::is_same_v<decltype(EAutomationTestFlags_HighPriorityAndAbove), const EAutomationTestFlags>,
              "EAutomationTestFlags_HighPriorityAndAbove is a constexpr EAutomationTestFlags");
// 0x100000 | 0x200000 = 0x300000; Medium and Low are left out.
static_assert((int)EAutomationTestFlags_HighPriorityAndAbove == 0x300000, "EAutomationTestFlags_HighPriorityAndAbove is Critical | High");
static_assert(std::is_same_v<decltype(EAutomationTestFlags_MediumPriorityAndAbove), const EAutomationTestFlags>,
              "EAutomationTestFlags_MediumPriorityAndAbove is a constexpr EAutomationTestFlags");
// Adding Medium's 0x400000 to the previous mask gives 0x700000.
static_assert((int)EAutomationTestFlags_MediumPriorityAndAbove == 0x700000, "EAutomationTestFlags_MediumPriorityAndAbove is Critical | High | Medium");
static_assert(std::is_same_v<decltype(EAutomationTestFlags_FilterMask), const EAutomationTestFlags>, "EAutomationTestFlags_FilterMask is a constexpr EAutomationTestFlags");
// The six filter bits from 0x1000000 to 0x20000000 OR together to 0x3f000000.
static_assert((int)EAutomationTestFlags_FilterMask == 0x3f000000, "EAutomationTestFlags_FilterMask is the six filters");
// True for any type with a member named FilterMask; an enumerator of an enum class counts as one.
template <typename E>
concept HasPre55FilterMask = requires
{
	E::FilterMask;
};
// Negated, so the build fails if that enumerator is declared again.
static_assert(!HasPre55FilterMask<EAutomationTestFlags>, "EAutomationTestFlags::FilterMask, the pre-5.5 enumerator, is gone");

// FAutomationTestBase.
static_assert(std::is_abstract_v<FAutomationTestBase>, "FAutomationTestBase is abstract");
// Needed so that deleting a derived test through an FAutomationTestBase pointer runs the derived
// destructor.
static_assert(std::has_virtual_destructor_v<FAutomationTestBase>, "FAutomationTestBase has a virtual destructor");
// A requires-expression at namespace scope sees only public members, so each call here also proves
// access; the one-argument call proves StackOffset has a default.
static_assert(
    requires(FAutomationTestBase & T, const FString& S) {
	    {
		    T.AddError(S)
		    } -> std::same_as<void>;
	    {
		    T.AddError(S, 1)
		    } -> std::same_as<void>;
    },
    "FAutomationTestBase::AddError(const FString&, int32 StackOffset = 0) is public and returns void");
// Only the one-argument call is checked, which needs the second parameter to have a default.
static_assert(
    requires(FAutomationTestBase & T, const FString& S) {
	    {
		    T.AddWarning(S)
		    } -> std::same_as<void>;
    },
    "FAutomationTestBase::AddWarning(const FString&, int32 = 0) is public");
static_assert(
    requires(FAutomationTestBase & T, const FString& S) {
	    {
		    T.AddInfo(S, 0, false)
		    } -> std::same_as<void>;
    },
    "FAutomationTestBase::AddInfo(const FString&, int32, bool bCaptureStack = false) is public");
static_assert(
    requires(FAutomationTestBase & T, const FString& S) {
	    {
		    T.AddErrorIfFalse(true, S)
		    } -> std::same_as<bool>;
    },
    "FAutomationTestBase::AddErrorIfFalse(bool, const FString&) returns bool");
// Called on a const test, so HasAnyErrors must be a const member.
static_assert(
    requires(const FAutomationTestBase& T) {
	    {
		    T.HasAnyErrors()
		    } -> std::same_as<bool>;
    },
    "FAutomationTestBase::HasAnyErrors() is const and returns bool");
// One call per argument type; the float call passes three arguments and compiles only if the
// tolerance parameter has a default.
static_assert(
    requires(FAutomationTestBase & T) {
	    {
		    T.TestEqual(TEXT("x"), (int32)1, (int32)1)
		    } -> std::same_as<bool>;
	    {
		    T.TestEqual(TEXT("x"), (int64)1, (int64)1)
		    } -> std::same_as<bool>;
	    {
		    T.TestEqual(TEXT("x"), 1.0f, 1.0f)
		    } -> std::same_as<bool>;
    },
    "FAutomationTestBase::TestEqual takes int32, int64 and, with a defaulted tolerance, float");
static_assert(
    requires(FAutomationTestBase & T) {
	    {
		    // Only the signature and the bool result are checked, not how the strings are
		    // compared.
		    T.TestEqualSensitive(TEXT("x"), TEXT("a"), TEXT("a"))
		    } -> std::same_as<bool>;
    },
    "FAutomationTestBase::TestEqualSensitive(const TCHAR*, const TCHAR*, const TCHAR*) returns bool");
static_assert(
    requires(FAutomationTestBase & T) {
	    {
		    T.TestTrue(TEXT("x"), true)
		    } -> std::same_as<bool>;
	    {
		    T.TestFalse(TEXT("x"), false)
		    } -> std::same_as<bool>;
    },
    "FAutomationTestBase::TestTrue/TestFalse take const TCHAR* What and return bool");
// A pointer to int and a pointer to a UObject both compile, so TestNotNull accepts any pointee
// type.
static_assert(
    requires(FAutomationTestBase & T, const int32* IntPointer, const UObject* ObjectPointer) {
	    {
		    T.TestNotNull(TEXT("x"), IntPointer)
		    } -> std::same_as<bool>;
	    {
		    T.TestNotNull(TEXT("x"), ObjectPointer)
		    } -> std::same_as<bool>;
    },
    "FAutomationTestBase::TestNotNull is a member template over the pointed-to type");
// Called on a non-const test; the concept below covers the const case.
static_assert(
    requires(FAutomationTestBase & T) {
	    {
		    T.SuppressLogErrors()
		    } -> std::same_as<bool>;
	    {
		    T.SuppressLogWarnings()
		    } -> std::same_as<bool>;
    },
    "FAutomationTestBase::SuppressLogErrors/SuppressLogWarnings are public and return bool");
// Holds only if SuppressLogErrors can be called on a const object; it is negated below because the
// member is not const.
template <typename T>
concept SuppressesLogErrorsWhenConst = requires(const T& Test)
{
	Test.SuppressLogErrors();
};
static_assert(!SuppressesLogErrorsWhenConst<FAutomationTestBase>, "FAutomationTestBase::SuppressLogErrors is not const");
// std::same_as needs exactly uint32, so another integer type for the device count fails.
static_assert(
    requires(const FAutomationTestBase& T) {
	    {
		    T.GetTestFlags()
		    } -> std::same_as<EAutomationTestFlags>;
	    {
		    T.GetRequiredDeviceNum()
		    } -> std::same_as<uint32>;
    },
    "FAutomationTestBase::GetTestFlags/GetRequiredDeviceNum are public const members");
// These concepts test calls from outside the class and are false when a member is inaccessible or
// missing. For the macro's class below, RunTest is defined in this file, so only lack of access
// can make that check pass.
template <typename T>
concept RunTestIsPublic = requires(T& Test, const FString& Parameters)
{
	Test.RunTest(Parameters);
};
template <typename T>
concept GetBeautifiedTestNameIsPublic = requires(const T& Test)
{
	Test.GetBeautifiedTestName();
};
template <typename T>
concept GetTestsIsPublic = requires(const T& Test, TArray<FString>& Names, TArray<FString>& Commands)
{
	Test.GetTests(Names, Commands);
};
// The base class is checked here; the class made by the macro is checked further down.
static_assert(!RunTestIsPublic<FAutomationTestBase>, "FAutomationTestBase::RunTest is not public");
static_assert(!GetBeautifiedTestNameIsPublic<FAutomationTestBase>, "FAutomationTestBase::GetBeautifiedTestName is not public");
static_assert(!GetTestsIsPublic<FAutomationTestBase>, "FAutomationTestBase::GetTests is not public");

// A class deriving from it compiles only if these members are virtual with these signatures.
namespace
{
	class FOverridesFactsAutomationTest : public FAutomationTestBase
	{
	public:
		// Passes both arguments straight to the base, which fails to compile if that constructor
		// is private or has another signature.
		FOverridesFactsAutomationTest(const FString& InName, const bool bInComplexTask)
		    : FAutomationTestBase(InName, bInComplexTask)
		{
		}
		// Each override fails the build if the base member is not virtual or its signature
		// differs.
		virtual bool SuppressLogErrors() override { return true; }
		virtual bool SuppressLogWarnings() override { return true; }
		// Forwards to the base so only the override's signature is tested, not any change in
		// behaviour.
		virtual void AddError(const FString& InError, int32 StackOffset = 0) override { FAutomationTestBase::AddError(InError, StackOffset); }
	};
} // namespace
// Naming the class makes it a complete type; compiling the class above is the real check.
static_assert(std::is_base_of_v<FAutomationTestBase, FOverridesFactsAutomationTest>,
              "FAutomationTestBase(const FString&, const bool) is accessible to derived classes; SuppressLogErrors, SuppressLogWarnings and AddError are virtual");

// IMPLEMENT_SIMPLE_AUTOMATION_TEST and IMPLEMENT_CUSTOM_SIMPLE_AUTOMATION_TEST.
IMPLEMENT_SIMPLE_AUTOMATION_TEST(FFactsSimpleAutomationTest, "Facts.Simple", EAutomationTestFlags::EditorContext | EAutomationTestFlags::EngineFilter)
bool FFactsSimpleAutomationTest::RunTest(const FString& /*Parameters*/)
{
	// Does nothing and passes; only the macro's expansion is under test.
	return true;
}
// Uses the derived class above as the base, so the macro's class inherits those overrides.
IMPLEMENT_CUSTOM_SIMPLE_AUTOMATION_TEST(FFactsCustomAutomationTest, FOverridesFactsAutomationTest, "Facts.Custom",
                                        EAutomationTestFlags::EditorContext | EAutomationTestFlags::EngineFilter)
bool FFactsCustomAutomationTest::RunTest(const FString& /*Parameters*/)
{
	return true;
}
static_assert(std::is_base_of_v<FAutomationTestBase, FFactsSimpleAutomationTest>, "IMPLEMENT_SIMPLE_AUTOMATION_TEST declares a class derived from FAutomationTestBase");
static_assert(std::is_base_of_v<FOverridesFactsAutomationTest, FFactsCustomAutomationTest>,
              "IMPLEMENT_CUSTOM_SIMPLE_AUTOMATION_TEST declares a class derived from the base class given");
// The macro's class is constructed from its name string and has no default constructor.
static_assert(std::is_constructible_v<FFactsSimpleAutomationTest, const FString&> && !std::is_default_constructible_v<FFactsSimpleAutomationTest>,
              "IMPLEMENT_SIMPLE_AUTOMATION_TEST's class is constructed from its name");
// Not abstract, so the macro's class provides every pure virtual member of the base, with RunTest
// defined above.
static_assert(!std::is_abstract_v<FFactsSimpleAutomationTest>, "IMPLEMENT_SIMPLE_AUTOMATION_TEST's class overrides every pure virtual member");
static_assert(!RunTestIsPublic<FFactsSimpleAutomationTest>, "IMPLEMENT_SIMPLE_AUTOMATION_TEST declares RunTest protected");
static_assert(!GetBeautifiedTestNameIsPublic<FFactsSimpleAutomationTest> && !GetTestsIsPublic<FFactsSimpleAutomationTest>,
              "IMPLEMENT_SIMPLE_AUTOMATION_TEST declares GetTests and GetBeautifiedTestName protected");

// What the plugin's automation tests call elsewhere.
static_assert(std::is_same_v<decltype(GetDefault<UEditorSubsystem>()), const UEditorSubsystem*>, "GetDefault<T>() returns const T*");
// Called on a const editor, so GetEditorSubsystem must be a const member that returns T* for T =
// UEditorSubsystem.
static_assert(
    requires(const UEditorEngine& Editor) {
	    {
		    Editor.GetEditorSubsystem<UEditorSubsystem>()
		    } -> std::same_as<UEditorSubsystem*>;
    },
    "UEditorEngine::GetEditorSubsystem<T>() is a public const member template returning T*");
// decltype of the global gives its declared type, so GEditor must be a plain pointer and not a
// wrapper.
static_assert(std::is_same_v<decltype(GEditor), UEditorEngine*>, "GEditor is a UEditorEngine*");
static_assert(
    requires(const UObject& Object, const UClass* Class) {
	    {
		    Object.IsA(Class)
		    } -> std::same_as<bool>;
    },
    "UObject::IsA(const UClass*) is const and returns bool");
// Taking the static function's address pins all four parameter types; the next check shows the
// last two have defaults.
static_assert(std::is_same_v<decltype(&FFileHelper::LoadFileToString), bool (*)(FString&, const TCHAR*, FFileHelper::EHashOptions, uint32)>,
              "FFileHelper::LoadFileToString(FString&, const TCHAR*, EHashOptions, uint32) is static and returns bool");
// Called with two arguments only, so the hash option and the read flags need defaults.
static_assert(
    requires(FString & Result) {
	    {
		    FFileHelper::LoadFileToString(Result, TEXT("f"))
		    } -> std::same_as<bool>;
    },
    "FFileHelper::LoadFileToString defaults VerifyFlags and ReadFlags");
// Three forms are checked: a wildcard with Files and Directories flags, a directory alone, and a
// directory with an extension.
static_assert(
    requires(IFileManager & Manager, TArray<FString>& Names) {
	    {
		    Manager.FindFiles(Names, TEXT("Dir/*.txt"), true, false)
		    } -> std::same_as<void>;
	    {
		    Manager.FindFiles(Names, TEXT("Dir"))
		    } -> std::same_as<void>;
	    {
		    Manager.FindFiles(Names, TEXT("Dir"), TEXT("txt"))
		    } -> std::same_as<void>;
    },
    "IFileManager::FindFiles has a wildcard form and a directory form with a defaulted extension");
// FileSize must return exactly int64 and FileExists exactly bool.
static_assert(
    requires(IFileManager & Manager) {
	    {
		    Manager.FileSize(TEXT("f"))
		    } -> std::same_as<int64>;
	    {
		    Manager.FileExists(TEXT("f"))
		    } -> std::same_as<bool>;
    },
    "IFileManager::FileSize returns int64 and FileExists bool");
static_assert(
    requires(IPlatformFile & PlatformFile) {
	    {
		    PlatformFile.DeleteDirectory(TEXT("d"))
		    } -> std::same_as<bool>;
    },
    "IPlatformFile::DeleteDirectory(const TCHAR*) returns bool");
// Called with true, a synchronous search, as the probe commandlet calls it.
static_assert(
    requires(IAssetRegistry & Registry) {
	    {
		    Registry.SearchAllAssets(true)
		    } -> std::same_as<void>;
    },
    "IAssetRegistry::SearchAllAssets(bool bSynchronousSearch) returns void");
// Called on a const converter, so Length must be a const member.
static_assert(
    requires(const FTCHARToUTF8& Converted) {
	    {
		    Converted.Length()
		    } -> std::same_as<int32>;
    },
    "FTCHARToUTF8::Length() is const and returns int32");

namespace
{
	// Compiles only while these are virtual.
	class FFindFilesOverride : public IFileManager
	{
	public:
		// Redeclaring an inherited virtual as pure with override compiles only if the base member
		// is virtual with this exact signature.
		virtual void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories) override = 0;
	};
	class FSearchAllAssetsOverride : public IAssetRegistry
	{
	public:
		virtual void SearchAllAssets(bool bSynchronousSearch) override = 0;
	};
} // namespace
// Both classes are abstract by their own pure declarations, so this holds whenever the two classes
// compile.
static_assert(std::is_abstract_v<FFindFilesOverride> && std::is_abstract_v<FSearchAllAssetsOverride>,
              "IFileManager::FindFiles(TArray<FString>&, const TCHAR*, bool, bool) and IAssetRegistry::SearchAllAssets(bool) are virtual");
