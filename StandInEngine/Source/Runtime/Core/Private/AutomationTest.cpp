/*
 * Tests add themselves to a process-wide list when constructed and remove themselves when
 * destroyed, both under a mutex. FAutomationTestAccess picks tests from that list by flags and by
 * name. RunTest clears a test's messages and runs each of its commands while a log capture turns
 * logged errors and warnings into test messages, then copies the outcome into a result. The Test*
 * helpers record a failed check as an error and return whether the check held.
 */
#include "Misc/AutomationTest.h"

#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"
#include "StandIn/AutomationTestRunner.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace
{
	// Never destroyed: test instances in other libraries unregister during their own teardown,
	// whose order against this library's is not fixed.
	struct FTestRegistry
	{
		std::mutex Mutex;
		std::vector<FAutomationTestBase*> Tests;

		static FTestRegistry& Get()
		{
			// Built on the first call, whichever test's constructor makes it, so registration
			// works from any library's static initialisation.
			static FTestRegistry* Registry = new FTestRegistry();
			return *Registry;
		}
	};

	// Turns what is logged while a test runs into the test's errors and warnings.
	class FTestLogCapture : public FOutputDevice
	{
	public:
		explicit FTestLogCapture(FAutomationTestBase& InTest)
		    : Test(InTest)
		{
			// Capture lasts from construction to destruction, which RunTest limits to the loop
			// over the test's commands.
			GLog->AddOutputDevice(this);
		}
		virtual ~FTestLogCapture() override { GLog->RemoveOutputDevice(this); }

		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			// Masking removes the flag bits carried alongside the verbosity, so the comparisons
			// below see the level alone.
			const ELogVerbosity::Type Level = (ELogVerbosity::Type)(Verbosity & ELogVerbosity::VerbosityMask);
			const FString Line = FOutputDeviceHelper::FormatLogLine(Level, Category, V);
			// Fatal and Error become errors and Warning becomes warnings; when the test suppresses
			// either kind, those lines become infos instead. Any other level is dropped.
			if (Level == ELogVerbosity::Fatal || Level == ELogVerbosity::Error)
			{
				if (Test.SuppressLogErrors())
				{
					Test.AddInfo(Line);
				}
				else
				{
					Test.AddError(Line);
				}
			}
			else if (Level == ELogVerbosity::Warning)
			{
				if (Test.SuppressLogWarnings())
				{
					Test.AddInfo(Line);
				}
				else
				{
					Test.AddWarning(Line);
				}
			}
		}

	private:
		FAutomationTestBase& Test;
	};

	FString Quoted(const TCHAR* Text)
	{
		// A null pointer prints as (null), so the message still formats.
		return FString::Printf(TEXT("\"%s\""), Text ? Text : TEXT("(null)"));
	}

	bool SameText(FStringView A, FStringView B, ESearchCase::Type SearchCase)
	{
		return FString(A).Equals(FString(B), SearchCase);
	}
} // namespace

FAutomationTestBase::FAutomationTestBase(const FString& InName, const bool bInComplexTask)
    : TestName(InName)
    , bComplexTask(bInComplexTask)
{
	FTestRegistry& Registry = FTestRegistry::Get();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	Registry.Tests.push_back(this);
}

FAutomationTestBase::~FAutomationTestBase()
{
	FTestRegistry& Registry = FTestRegistry::Get();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	// Erase-remove drops every entry equal to this test.
	Registry.Tests.erase(std::remove(Registry.Tests.begin(), Registry.Tests.end(), this), Registry.Tests.end());
}

void FAutomationTestBase::AddError(const FString& InError, int32 /*StackOffset*/)
{
	Errors.Add(InError);
}

void FAutomationTestBase::AddWarning(const FString& InWarning, int32 /*StackOffset*/)
{
	Warnings.Add(InWarning);
}

void FAutomationTestBase::AddInfo(const FString& InLogItem, int32 /*StackOffset*/, bool /*bCaptureStack*/)
{
	Infos.Add(InLogItem);
}

bool FAutomationTestBase::AddErrorIfFalse(bool bCondition, const FString& InError, int32 StackOffset)
{
	if (!bCondition)
	{
		AddError(InError, StackOffset);
	}
	return bCondition;
}

bool FAutomationTestBase::HasAnyErrors() const
{
	return Errors.Num() > 0;
}

bool FAutomationTestBase::TestEqual(const TCHAR* What, const int32 Actual, const int32 Expected)
{
	// The message puts Expected before Actual, for example "Expected 'Count' to be 3, but it was
	// 2."
	return AddErrorIfFalse(Actual == Expected, FString::Printf(TEXT("Expected '%s' to be %d, but it was %d."), What, Expected, Actual), 1);
}

bool FAutomationTestBase::TestEqual(const TCHAR* What, const int64 Actual, const int64 Expected)
{
	return AddErrorIfFalse(Actual == Expected, FString::Printf(TEXT("Expected '%s' to be %lld, but it was %lld."), What, (long long)Expected, (long long)Actual), 1);
}

bool FAutomationTestBase::TestEqual(const TCHAR* What, const float Actual, const float Expected, float Tolerance)
{
	// The check passes when the absolute difference is at most Tolerance. A NaN difference
	// compares false, so it fails.
	return AddErrorIfFalse(std::fabs(Actual - Expected) <= Tolerance,
	                       FString::Printf(TEXT("Expected '%s' to be %f, but it was %f within tolerance %f."), What, (double)Expected, (double)Actual, (double)Tolerance), 1);
}

bool FAutomationTestBase::TestEqualSensitive(const TCHAR* What, const TCHAR* Actual, const TCHAR* Expected)
{
	return AddErrorIfFalse(SameText(FStringView(Actual), FStringView(Expected), ESearchCase::CaseSensitive),
	                       FString::Printf(TEXT("Expected '%s' to be %s, but it was %s."), What, *Quoted(Expected), *Quoted(Actual)), 1);
}

bool FAutomationTestBase::TestTrue(const TCHAR* What, bool Value)
{
	return AddErrorIfFalse(Value, FString::Printf(TEXT("Expected '%s' to be true."), What), 1);
}

bool FAutomationTestBase::TestFalse(const TCHAR* What, bool Value)
{
	return AddErrorIfFalse(!Value, FString::Printf(TEXT("Expected '%s' to be false."), What), 1);
}

namespace StandIn
{
	TArray<FAutomationTestBase*> FAutomationTestAccess::GetRunnableTests()
	{
		// The editor's context under the filters a run requests by default.
		const EAutomationTestFlags DefaultFilters =
		    EAutomationTestFlags::SmokeFilter | EAutomationTestFlags::EngineFilter | EAutomationTestFlags::ProductFilter | EAutomationTestFlags::PerfFilter;
		TArray<FAutomationTestBase*> Runnable;
		{
			FTestRegistry& Registry = FTestRegistry::Get();
			std::lock_guard<std::mutex> Lock(Registry.Mutex);
			for (FAutomationTestBase* Test : Registry.Tests)
			{
				const EAutomationTestFlags Flags = Test->GetTestFlags();
				// A test is runnable only if it has EditorContext, at least one of the default
				// filter flags, and no Disabled flag.
				if (EnumHasAnyFlags(Flags, EAutomationTestFlags::EditorContext) && EnumHasAnyFlags(Flags, DefaultFilters) &&
				    !EnumHasAnyFlags(Flags, EAutomationTestFlags::Disabled))
				{
					Runnable.Add(Test);
				}
			}
		}
		// Tests are ordered by full name ignoring case. The stable sort keeps registration order
		// among names that are equal when case is ignored.
		std::stable_sort(Runnable.begin(), Runnable.end(),
		                 [](const FAutomationTestBase* A, const FAutomationTestBase* B) { return GetFullName(*A).Compare(GetFullName(*B), ESearchCase::IgnoreCase) < 0; });
		return Runnable;
	}

	TArray<FAutomationTestBase*> FAutomationTestAccess::FindTests(const FString& Filter)
	{
		TArray<FString> Parts;
		int32 Start = 0;
		// Index runs up to Len inclusive, so the last part is closed at the end of the string.
		for (int32 Index = 0; Index <= Filter.Len(); ++Index)
		{
			// The filter is split on '+', each part is trimmed of spaces, and empty parts are
			// dropped. Example: " Core.Json + Assets " gives "Core.Json" and "Assets".
			if (Index == Filter.Len() || Filter[Index] == TEXT('+'))
			{
				int32 First = Start;
				int32 Last = Index;
				while (First < Last && Filter[First] == TEXT(' '))
				{
					++First;
				}
				while (Last > First && Filter[Last - 1] == TEXT(' '))
				{
					--Last;
				}
				FString Part = Filter.Mid(First, Last - First);
				if (!Part.IsEmpty())
				{
					Parts.Add(Part);
				}
				Start = Index + 1;
			}
		}
		TArray<FAutomationTestBase*> Found;
		// A test is found when its full name contains any part, ignoring case. The break adds each
		// test only once. A filter that is empty or all blanks finds nothing.
		for (FAutomationTestBase* Test : GetRunnableTests())
		{
			const FString FullName = GetFullName(*Test);
			for (const FString& Part : Parts)
			{
				if (FullName.Contains(Part, ESearchCase::IgnoreCase))
				{
					Found.Add(Test);
					break;
				}
			}
		}
		return Found;
	}

	FString FAutomationTestAccess::GetFullName(const FAutomationTestBase& Test)
	{
		return Test.GetBeautifiedTestName();
	}

	FAutomationTestResult FAutomationTestAccess::RunTest(FAutomationTestBase& Test)
	{
		// Messages are cleared first, so a test run again reports only the messages of this run.
		Test.Errors.Empty();
		Test.Warnings.Empty();
		Test.Infos.Empty();

		TArray<FString> Names;
		TArray<FString> Commands;
		Test.GetTests(Names, Commands);
		bool bReturned = true;
		{
			FTestLogCapture Capture(Test);
			for (const FString& Command : Commands)
			{
				// &= still runs every command after one returns false.
				bReturned &= Test.RunTest(Command);
			}
		}

		FAutomationTestResult Result;
		Result.TestName = Test.GetTestName();
		Result.FullName = GetFullName(Test);
		// Success needs every command to return true and no recorded error, and errors logged
		// during the run count as recorded errors.
		Result.bSucceeded = bReturned && !Test.HasAnyErrors();
		Result.Errors = Test.Errors;
		Result.Warnings = Test.Warnings;
		Result.Infos = Test.Infos;
		return Result;
	}
} // namespace StandIn
