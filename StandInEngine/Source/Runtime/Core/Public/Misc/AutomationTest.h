/*
 * Declares the automation-test base and the macros that build a test class from it.
 * IMPLEMENT_SIMPLE_AUTOMATION_TEST generates a subclass that reports its flags and source
 * position, lists one run under its pretty name, and leaves RunTest for the test file to define.
 * With the automation worker enabled, it also creates one file-local instance, whose construction
 * registers the test. While a test runs, the Test* assertions report failures through AddError and
 * return whether they passed; the collected messages stay private except to
 * StandIn::FAutomationTestAccess. The masks below let the macro reject, at compile time, a test
 * with no application context or without exactly one filter.
 */
#pragma once

#include "Containers/Array.h"
#include "Containers/StringView.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/EnumClassFlags.h"

// The build tool defines WITH_DEV_AUTOMATION_TESTS and WITH_PERF_AUTOMATION_TESTS for every module.
#ifndef WITH_AUTOMATION_TESTS
#define WITH_AUTOMATION_TESTS (WITH_DEV_AUTOMATION_TESTS || WITH_PERF_AUTOMATION_TESTS)
#endif

// Where a test may run, what it needs, how urgent it is and which filter selects it.
enum class EAutomationTestFlags
{
	None = 0x00000000,
	// Application contexts, where a test may run; each simple test needs at least one.
	EditorContext = 0x00000001,
	ClientContext = 0x00000002,
	ServerContext = 0x00000004,
	CommandletContext = 0x00000008,
	ProgramContext = 0x00000010,
	NonNullRHI = 0x00000100,
	RequiresUser = 0x00000200,
	Disabled = 0x00010000,
	// Priorities; the AndAbove masks below group a level with every higher one.
	CriticalPriority = 0x00100000,
	HighPriority = 0x00200000,
	MediumPriority = 0x00400000,
	LowPriority = 0x00800000,
	// Filters; every simple test carries exactly one of these, as the macro's static_assert
	// demands.
	SmokeFilter = 0x01000000,
	EngineFilter = 0x02000000,
	ProductFilter = 0x04000000,
	PerfFilter = 0x08000000,
	StressFilter = 0x10000000,
	NegativeFilter = 0x20000000,
};
// Gives the enum the bitwise operators that the masks below combine it with.
ENUM_CLASS_FLAGS(EAutomationTestFlags)

inline constexpr EAutomationTestFlags EAutomationTestFlags_ApplicationContextMask = EAutomationTestFlags::EditorContext | EAutomationTestFlags::ClientContext |
                                                                                    EAutomationTestFlags::ServerContext | EAutomationTestFlags::CommandletContext |
                                                                                    EAutomationTestFlags::ProgramContext;
inline constexpr EAutomationTestFlags EAutomationTestFlags_FeatureMask = EAutomationTestFlags::NonNullRHI | EAutomationTestFlags::RequiresUser;
inline constexpr EAutomationTestFlags EAutomationTestFlags_PriorityMask =
    EAutomationTestFlags::CriticalPriority | EAutomationTestFlags::HighPriority | EAutomationTestFlags::MediumPriority | EAutomationTestFlags::LowPriority;
inline constexpr EAutomationTestFlags EAutomationTestFlags_HighPriorityAndAbove = EAutomationTestFlags::CriticalPriority | EAutomationTestFlags::HighPriority;
inline constexpr EAutomationTestFlags EAutomationTestFlags_MediumPriorityAndAbove =
    EAutomationTestFlags::CriticalPriority | EAutomationTestFlags::HighPriority | EAutomationTestFlags::MediumPriority;
// Example of the filter rule: EditorContext | EngineFilter masks to EngineFilter and passes, while
// EngineFilter | SmokeFilter masks to 0x03000000, which equals no single filter, so the build
// fails.
inline constexpr EAutomationTestFlags EAutomationTestFlags_FilterMask = EAutomationTestFlags::SmokeFilter | EAutomationTestFlags::EngineFilter |
                                                                        EAutomationTestFlags::ProductFilter | EAutomationTestFlags::PerfFilter |
                                                                        EAutomationTestFlags::StressFilter | EAutomationTestFlags::NegativeFilter;

namespace StandIn
{
	struct FAutomationTestAccess;
}

// One automation test: registers itself under its name while it exists; the framework runs it and
// collects what its assertions and the log reported.
class CORE_API FAutomationTestBase
{
public:
	// The simple-test macro passes the class's own identifier as InName, e.g. "FMyTest" for
	// FMyTest, not the pretty name, and false for bInComplexTask.
	FAutomationTestBase(const FString& InName, const bool bInComplexTask);
	virtual ~FAutomationTestBase();

	virtual EAutomationTestFlags GetTestFlags() const = 0;
	virtual uint32 GetRequiredDeviceNum() const = 0;
	virtual FString GetTestSourceFileName() const { return FString(); }
	virtual int32 GetTestSourceFileLine() const { return 0; }
	const FString& GetTestName() const { return TestName; }

	// A test returns true here when errors or warnings logged while it runs must not count against it.
	virtual bool SuppressLogErrors() { return false; }
	virtual bool SuppressLogWarnings() { return false; }

	// Virtual, so a test base class can intercept reports; the templates below report through
	// AddError.
	virtual void AddError(const FString& InError, int32 StackOffset = 0);
	virtual void AddWarning(const FString& InWarning, int32 StackOffset = 0);
	virtual void AddInfo(const FString& InLogItem, int32 StackOffset = 0, bool bCaptureStack = false);
	bool AddErrorIfFalse(bool bCondition, const FString& InError, int32 StackOffset = 0);
	bool HasAnyErrors() const;

	// A non-template overload wins over the template for the same argument types, so two int
	// arguments land here rather than in the generic one.
	bool TestEqual(const TCHAR* What, const int32 Actual, const int32 Expected);
	bool TestEqual(const TCHAR* What, const int64 Actual, const int64 Expected);
	// Floats take a tolerance, defaulting to UE_KINDA_SMALL_NUMBER, 1e-4.
	bool TestEqual(const TCHAR* What, const float Actual, const float Expected, float Tolerance = UE_KINDA_SMALL_NUMBER);
	// The engine has these too (a tolerance, or text ignoring case); nothing here calls them, and
	// without them the template below would compare exactly, so a call fails to build instead.
	bool TestEqual(const TCHAR* What, const double Actual, const double Expected, double Tolerance = UE_KINDA_SMALL_NUMBER) = delete;
	bool TestEqual(const TCHAR* What, const TCHAR* Actual, const TCHAR* Expected) = delete;
	bool TestEqual(const TCHAR* What, FStringView Actual, FStringView Expected) = delete;

	// Both arguments must have the same deduced type, and that type needs !=. Under C++20 rules, a
	// type with only operator==, such as FVector2D or FLinearColor, also works, because a != b is
	// rewritten as !(a == b). The error text names only What, not the values, so a caller wanting
	// them shown must put them into What.
	template <typename ValueType>
	bool TestEqual(const TCHAR* What, const ValueType& Actual, const ValueType& Expected)
	{
		if (Actual != Expected)
		{
			AddError(FString::Printf(TEXT("Expected '%s' to be equal."), What), 1);
			return false;
		}
		return true;
	}

	// Compares with case. The engine has more overloads; this one is the one every version has.
	bool TestEqualSensitive(const TCHAR* What, const TCHAR* Actual, const TCHAR* Expected);

	bool TestTrue(const TCHAR* What, bool Value);
	bool TestFalse(const TCHAR* What, bool Value);

	// ValueType is deduced from the pointer, so any typed pointer works; a bare nullptr literal
	// has no type to deduce and does not compile.
	template <typename ValueType>
	bool TestNotNull(const TCHAR* What, const ValueType* Pointer)
	{
		if (Pointer == nullptr)
		{
			AddError(FString::Printf(TEXT("Expected '%s' to be not null."), What), 1);
			return false;
		}
		return true;
	}

protected:
	// Lists the runs as two parallel arrays, one pretty name and one command per run; the
	// simple-test macro adds a single pair with an empty command.
	virtual void GetTests(TArray<FString>& OutBeautifiedNames, TArray<FString>& OutTestCommands) const = 0;
	// Declared by the simple-test macro and defined in the test file as bool TClass::RunTest(const
	// FString& Parameters).
	virtual bool RunTest(const FString& Parameters) = 0;
	virtual FString GetBeautifiedTestName() const = 0;

	FString TestName;
	// False for every test the simple-test macro builds.
	bool bComplexTask;

private:
	// Besides the class itself, only this accessor type can reach the three lists below.
	friend struct StandIn::FAutomationTestAccess;

	TArray<FString> Errors;
	TArray<FString> Warnings;
	TArray<FString> Infos;
};

#if WITH_AUTOMATION_WORKER
// Defines the instance in an anonymous namespace, so the object is local to its file, built during
// static initialisation and named by the class identifier. It lives until shutdown, so the test
// stays registered for the whole run.
#define UE_STANDIN_AUTOMATION_TEST_INSTANCE(TClass)                                                                                                                                \
	namespace                                                                                                                                                                      \
	{                                                                                                                                                                              \
		TClass TClass##AutomationTestInstance(TEXT(#TClass));                                                                                                                      \
	}
#else
// Without the worker the class is still defined and compiled but never instantiated, so the test
// never registers.
#define UE_STANDIN_AUTOMATION_TEST_INSTANCE(TClass)
#endif

// A test with a single run, whose full name is PrettyName; the test file defines TClass::RunTest.
#define UE_STANDIN_SIMPLE_AUTOMATION_TEST(TClass, TBaseClass, PrettyName, TFlags)                                                                                                  \
	class TClass : public TBaseClass                                                                                                                                               \
	{                                                                                                                                                                              \
	public:                                                                                                                                                                        \
		TClass(const FString& InName)                                                                                                                                              \
		    : TBaseClass(InName, false)                                                                                                                                            \
		{                                                                                                                                                                          \
			static_assert(EnumHasAnyFlags((TFlags), EAutomationTestFlags_ApplicationContextMask), "AutomationTest has no application flag. It shouldn't run.");                    \
			static_assert((((TFlags)&EAutomationTestFlags_FilterMask) == EAutomationTestFlags::SmokeFilter) ||                                                                     \
			                  (((TFlags)&EAutomationTestFlags_FilterMask) == EAutomationTestFlags::EngineFilter) ||                                                                \
			                  (((TFlags)&EAutomationTestFlags_FilterMask) == EAutomationTestFlags::ProductFilter) ||                                                               \
			                  (((TFlags)&EAutomationTestFlags_FilterMask) == EAutomationTestFlags::PerfFilter) ||                                                                  \
			                  (((TFlags)&EAutomationTestFlags_FilterMask) == EAutomationTestFlags::StressFilter) ||                                                                \
			                  (((TFlags)&EAutomationTestFlags_FilterMask) == EAutomationTestFlags::NegativeFilter),                                                                \
			              "All AutomationTests must have exactly 1 filter type specified.");                                                                                       \
		}                                                                                                                                                                          \
		virtual EAutomationTestFlags GetTestFlags() const override { return (TFlags); }                                                                                            \
		virtual uint32 GetRequiredDeviceNum() const override { return 1; }                                                                                                         \
		virtual FString GetTestSourceFileName() const override { return FString(__FILE__); }                                                                                       \
		virtual int32 GetTestSourceFileLine() const override { return __LINE__; }                                                                                                  \
                                                                                                                                                                                   \
	protected:                                                                                                                                                                     \
		virtual void GetTests(TArray<FString>& OutBeautifiedNames, TArray<FString>& OutTestCommands) const override                                                                \
		{                                                                                                                                                                          \
			OutBeautifiedNames.Add(TEXT(PrettyName));                                                                                                                              \
			OutTestCommands.Add(FString());                                                                                                                                        \
		}                                                                                                                                                                          \
		virtual bool RunTest(const FString& Parameters) override;                                                                                                                  \
		virtual FString GetBeautifiedTestName() const override { return TEXT(PrettyName); }                                                                                        \
	};                                                                                                                                                                             \
	UE_STANDIN_AUTOMATION_TEST_INSTANCE(TClass)

// Usage: IMPLEMENT_SIMPLE_AUTOMATION_TEST(FParseTest, "Project.Parse",
// EAutomationTestFlags::EditorContext | EAutomationTestFlags::EngineFilter), then define bool
// FParseTest::RunTest(const FString& Parameters) in the same file. The generated
// GetTestSourceFileName and GetTestSourceFileLine report the file and line of this invocation,
// since __FILE__ and __LINE__ expand there, and GetRequiredDeviceNum returns 1.
#define IMPLEMENT_SIMPLE_AUTOMATION_TEST(TClass, PrettyName, TFlags) UE_STANDIN_SIMPLE_AUTOMATION_TEST(TClass, FAutomationTestBase, PrettyName, TFlags)
// The same on a base class of the test's own, derived from FAutomationTestBase.
#define IMPLEMENT_CUSTOM_SIMPLE_AUTOMATION_TEST(TClass, TBaseClass, PrettyName, TFlags) UE_STANDIN_SIMPLE_AUTOMATION_TEST(TClass, TBaseClass, PrettyName, TFlags)
