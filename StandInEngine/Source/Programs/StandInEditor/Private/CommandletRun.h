#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDevice.h"

#include <set>
#include <string>

class UClass;

namespace StandInEditor
{
	// Counts what the launch code's error summary counts: every warning and error of the run,
	// and the distinct lines.
	class FErrorCounter : public FOutputDevice
	{
	public:
		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

		int32 NumErrors = 0;
		int32 NumWarnings = 0;
		TArray<FString> UniqueLines;

	private:
		std::set<std::u16string> Seen;
	};

	// As the engine looks the class up: Commandlet appended to the name unless it ends with it
	// (OutObjectName), then the first class of that name, without regard to case; null for none.
	UClass* FindCommandletClass(const std::string& CommandletName, FString& OutObjectName);

	// Main on a new instance of the class, its result turned into the exit status as the engine's
	// launch code does, with the engine's epilogue lines.
	int32 RunCommandletMain(UClass* CommandletClass, const FString& Params, const FErrorCounter& Errors);
} // namespace StandInEditor
