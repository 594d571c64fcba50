#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDevice.h"

namespace StandInEditor
{
	// Prints every log message on standard output in the engine's console form, one line each, and
	// remembers whether the watched category reported a warning or worse.
	class FConsoleOutputDevice : public FOutputDevice
	{
	public:
		explicit FConsoleOutputDevice(FName InWatchedCategory)
		    : WatchedCategory(InWatchedCategory)
		{
		}
		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
		virtual void Flush() override;

		bool SawWarningOrWorse() const { return bSawWarningOrWorse; }

	private:
		FName WatchedCategory;
		bool bSawWarningOrWorse = false;
	};
} // namespace StandInEditor
