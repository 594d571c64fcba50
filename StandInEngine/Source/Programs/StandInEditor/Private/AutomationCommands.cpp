/*
 * Parses an -ExecCmds value into run and quit steps, then runs them through the automation test
 * access layer, logging under LogAutomationController. ParseExecCmds splits the value at ',' into
 * commands and splits an Automation argument at ';' into sub-commands, producing steps in the
 * order written. RunExecCmds walks those steps in order, running each filter's matching tests and
 * combining their results into one pass or fail.
 */
#include "AutomationCommands.h"

#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "SharedOptions.h"
#include "StandIn/AutomationTestRunner.h"

#include <algorithm>

DEFINE_LOG_CATEGORY_STATIC(LogAutomationController, Log, All);

namespace StandInEditor
{
	namespace
	{
		// Strips only spaces and tabs. Text that is all blank gives an empty string.
		std::string Trimmed(const std::string& Text)
		{
			const size_t First = Text.find_first_not_of(" \t");
			if (First == std::string::npos)
			{
				return std::string();
			}
			return Text.substr(First, Text.find_last_not_of(" \t") - First + 1);
		}

		// Keeps empty pieces: "a;;b" gives a, an empty part and b. A trailing separator adds a
		// final empty part, and text without the separator comes back whole.
		std::vector<std::string> SplitAt(const std::string& Text, char Separator)
		{
			std::vector<std::string> Parts;
			size_t Start = 0;
			for (size_t At = Text.find(Separator); At != std::string::npos; At = Text.find(Separator, Start))
			{
				Parts.push_back(Text.substr(Start, At - Start));
				Start = At + 1;
			}
			Parts.push_back(Text.substr(Start));
			return Parts;
		}

		// The first word and the rest after the spaces that follow it.
		void SplitWord(const std::string& Text, std::string& OutWord, std::string& OutRest)
		{
			const size_t Space = Text.find_first_of(" \t");
			OutWord = Text.substr(0, Space);
			// Example: "RunTests  Foo+Bar" gives RunTests and Foo+Bar. A single word leaves the
			// rest empty.
			OutRest = Space == std::string::npos ? std::string() : Trimmed(Text.substr(Space));
		}

		FString ToTChar(const std::string& Utf8)
		{
			return FString(StringConv::Utf8ToUtf16(Utf8));
		}

		// Runs every test the filter names, as one queued run; false when one failed or none matched.
		bool RunTests(const std::string& Filter)
		{
			const FString FilterText = ToTChar(Filter);
			const TArray<FAutomationTestBase*> Tests = StandIn::FAutomationTestAccess::FindTests(FilterText);
			bool bAllPassed = true;
			// No match still reaches the summary line below, which then reports 0 tests.
			if (Tests.Num() == 0)
			{
				UE_LOG(LogAutomationController, Error, TEXT("No automation tests matched '%s'"), *FilterText);
				bAllPassed = false;
			}
			for (FAutomationTestBase* Test : Tests)
			{
				const StandIn::FAutomationTestResult Result = StandIn::FAutomationTestAccess::RunTest(*Test);
				if (Result.bSucceeded)
				{
					UE_LOG(LogAutomationController, Display, TEXT("Test Completed. Result={Success} Name={%s} Path={%s}"), *Result.TestName, *Result.FullName);
				}
				else
				{
					bAllPassed = false;
					UE_LOG(LogAutomationController, Error, TEXT("Test Completed. Result={Fail} Name={%s} Path={%s}"), *Result.TestName, *Result.FullName);
					for (const FString& Error : Result.Errors)
					{
						UE_LOG(LogAutomationController, Error, TEXT("%s"), *Error);
					}
				}
				// Warnings are logged for passing and failing tests alike.
				for (const FString& Warning : Result.Warnings)
				{
					UE_LOG(LogAutomationController, Warning, TEXT("%s"), *Warning);
				}
			}
			UE_LOG(LogAutomationController, Display, TEXT("Automation Test Queue Empty %d tests performed."), Tests.Num());
			return bAllPassed;
		}
	} // namespace

	bool TakeExecCmdsSwitch(const std::string& Arg, std::string& OutValue)
	{
		const std::string Name = "-ExecCmds=";
		// The length test rejects a shorter argument before the prefix is compared. The value
		// keeps its own case and spaces.
		if (Arg.size() < Name.size() || !SameWord(Arg.substr(0, Name.size()), Name))
		{
			return false;
		}
		OutValue = Arg.substr(Name.size());
		return true;
	}

	bool ParseExecCmds(const std::string& Value, std::vector<FExecStep>& OutSteps, std::string& OutError)
	{
		OutSteps.clear();
		// Each comma part is trimmed, then split into its first word and the argument after it.
		for (const std::string& Part : SplitAt(Value, ','))
		{
			const std::string Command = Trimmed(Part);
			std::string Word;
			std::string Argument;
			SplitWord(Command, Word, Argument);
			// Quit with an argument falls through and is rejected as an unknown command.
			if (SameWord(Word, "Quit") && Argument.empty())
			{
				OutSteps.push_back({FExecStep::EKind::Quit, std::string()});
				continue;
			}
			if (!SameWord(Word, "Automation"))
			{
				OutError = "unknown command \"" + Command + "\" (Automation RunTests <filter>; Quit)";
				return false;
			}
			for (const std::string& SubPart : SplitAt(Argument, ';'))
			{
				const std::string SubCommand = Trimmed(SubPart);
				std::string SubWord;
				std::string Filter;
				SplitWord(SubCommand, SubWord, Filter);
				// A filter is required, so a bare RunTests is an error.
				if ((SameWord(SubWord, "RunTests") || SameWord(SubWord, "RunTest")) && !Filter.empty())
				{
					OutSteps.push_back({FExecStep::EKind::RunTests, Filter});
				}
				else if (SameWord(SubWord, "Quit") && Filter.empty())
				{
					OutSteps.push_back({FExecStep::EKind::Quit, std::string()});
				}
				else if (SubCommand.empty())
				{
					// "Automation RunTests X;" ends with an empty command, which the engine skips.
				}
				else
				{
					OutError = "unknown automation command \"" + SubCommand + "\" (RunTests <filter>, Quit)";
					return false;
				}
			}
		}
		if (OutSteps.empty())
		{
			OutError = "no command given";
			return false;
		}
		return true;
	}

	// Steps after the first Quit never run, and the &= keeps later filters running after a
	// failure. Example: "Automation RunTests A;Quit,Automation RunTests B" runs only A.
	bool RunExecCmds(const std::vector<FExecStep>& Steps)
	{
		bool bAllPassed = true;
		for (const FExecStep& Step : Steps)
		{
			if (Step.Kind == FExecStep::EKind::Quit)
			{
				break;
			}
			bAllPassed &= RunTests(Step.Filter);
		}
		return bAllPassed;
	}
} // namespace StandInEditor
