#pragma once

// Stand-in only: a reading of the command line that the engine takes once, on first use, and keeps
// in a static for the life of the process (FApp::CanEverRender's -nullrhi, for one). The engine's
// command line never changes after launch; a test that sets another line calls RereadAll, so every
// such static, in whichever library holds its copy, sees the new line.
#include "CoreTypes.h"

namespace StandIn
{
	class CORE_API FCommandLineReading
	{
	public:
		typedef bool (*FReadFn)();

		// Reads the line now.
		explicit FCommandLineReading(FReadFn InRead);
		~FCommandLineReading();
		FCommandLineReading(const FCommandLineReading&) = delete;
		FCommandLineReading& operator=(const FCommandLineReading&) = delete;

		bool Get() const { return bValue; }

		// Reads the line again for every reading there is.
		static void RereadAll();

	private:
		FReadFn Read;
		bool bValue;
		FCommandLineReading* Previous = nullptr;
		FCommandLineReading* Next = nullptr;
	};
} // namespace StandIn
