#include "CommandletRun.h"

#include "Commandlets/Commandlet.h"
#include "HAL/PlatformTime.h"
#include "Modules/ModuleManager.h"
#include "ProjectLaunch.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogInit, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogCore, Log, All);

namespace StandInEditor
{
	namespace
	{
		// The engine's summary: the distinct lines, then either Main's non-zero code or how the run
		// went by its errors (a run that logged errors fails, whatever Main said).
		int32 LogErrorSummary(const FErrorCounter& Errors, int32 Result)
		{
			UE_LOG(LogInit, Display, TEXT("Warning/Error Summary (Unique only)"));
			UE_LOG(LogInit, Display, TEXT("-----------------------------------"));
			for (const FString& Line : TArray<FString>(Errors.UniqueLines))
			{
				UE_LOG(LogInit, Display, TEXT("%s"), *Line);
			}
			if (Result != 0)
			{
				UE_LOG(LogInit, Display, TEXT("Commandlet->Main return this error code: %d"), Result);
				UE_LOG(LogInit, Display, TEXT("With %d error(s), %d warning(s)"), Errors.NumErrors, Errors.NumWarnings);
				return Result;
			}
			UE_LOG(LogInit, Display, TEXT("%s - %d error(s), %d warning(s)"), Errors.NumErrors > 0 ? TEXT("Failure") : TEXT("Success"), Errors.NumErrors, Errors.NumWarnings);
			return Result;
		}
	} // namespace

	void FErrorCounter::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
	{
		const ELogVerbosity::Type Level = (ELogVerbosity::Type)(Verbosity & ELogVerbosity::VerbosityMask);
		if (Level == ELogVerbosity::NoLogging || Level > ELogVerbosity::Warning)
		{
			return;
		}
		(Level == ELogVerbosity::Warning ? NumWarnings : NumErrors) += 1;
		const FString Line = FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V);
		if (Seen.insert(Line.GetStdString()).second)
		{
			UniqueLines.Add(Line);
		}
	}

	UClass* FindCommandletClass(const std::string& CommandletName, FString& OutObjectName)
	{
		OutObjectName = ToTChar(CommandletName);
		if (!OutObjectName.EndsWith(FString(TEXT("Commandlet"))))
		{
			OutObjectName += TEXT("Commandlet");
		}
		const FName Wanted(*OutObjectName);
		for (UClass* Class : StandIn::GetDerivedClasses(UObject::StaticClass()))
		{
			if (Class->GetFName() == Wanted && Class->IsChildOf(UCommandlet::StaticClass()) && !Class->HasAnyClassFlags(CLASS_Abstract))
			{
				return Class;
			}
			if (Class->GetFName() == Wanted)
			{
				break;
			}
		}
		UE_LOG(LogInit, Error, TEXT("%s looked like a commandlet, but we could not find the class."), *OutObjectName);
		return nullptr;
	}

	int32 RunCommandletMain(UClass* CommandletClass, const FString& Params, const FErrorCounter& Errors)
	{
		const UCommandlet* Default = static_cast<const UCommandlet*>(CommandletClass->GetDefaultObject());
		UCommandlet* Commandlet = NewObject<UCommandlet>(nullptr, CommandletClass);
		const double StartSeconds = FPlatformTime::Seconds();
		const int32 MainResult = Commandlet->Main(Params);
		// The engine asks to exit with Main's own result, named after the instance, before any
		// adjustment below.
		UE_LOG(LogCore, Log, TEXT("Engine exit requested (reason: Commandlet %s finished execution (result %d))"), *Commandlet->GetName(), MainResult);
		int32 Result = MainResult;
		if (Default->ShowErrorCount)
		{
			Result = LogErrorSummary(Errors, Result);
		}
		else
		{
			UE_LOG(LogInit, Display, TEXT("Finished."));
		}
		// The engine's last line, the time on a line of its own after an empty message.
		UE_LOG(LogInit, Display, LINE_TERMINATOR TEXT("Execution of commandlet took:  %.2f seconds"), FPlatformTime::Seconds() - StartSeconds);
		// Without the result as the exit code, a run that logged errors fails even when Main says 0.
		if (!Default->UseCommandletResultAsExitCode && Result == 0 && Errors.NumErrors > 0)
		{
			Result = 1;
		}
		delete Commandlet;
		return Result;
	}
} // namespace StandInEditor
