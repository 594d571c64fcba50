#pragma once

#include "CommandletRun.h"
#include "ConsoleOutputDevice.h"
#include "LaunchCommandLine.h"
#include "LaunchConfig.h"
#include "TerminalFeedbackContext.h"

#include <cstdint>
#include <string>
#include <vector>

class UClass;

namespace StandInEditor
{
	// One launch, in the engine's order: pre-init (command line, project, plugins), init (modules,
	// the editor and its subsystems, Slate unless a commandlet runs), run (the editor's actions or
	// the commandlet), exit. Each step returns false when the launch ends there, with the exit
	// status in OutExitCode; Exit undoes whatever ran, in the engine's order.
	class FEngineLoop
	{
	public:
		FEngineLoop(const FLaunchConfig& InConfig, const FLaunchCommandLine& InCommandLine);
		~FEngineLoop();

		bool PreInit(int32_t& OutExitCode);
		bool Init(int32_t& OutExitCode);
		int32_t Run();
		void Exit();

	private:
		bool ApplyVerbosities();

		const FLaunchConfig& Config;
		const FLaunchCommandLine& CommandLine;
		FConsoleOutputDevice Console;
		FErrorCounter Errors;
		FTerminalFeedbackContext Feedback;
		FFeedbackContext* PreviousFeedback = nullptr;
		bool bPreInitStarted = false;
		bool bSlateStarted = false;
		UClass* CommandletClass = nullptr;
		FString CommandletObjectName;
	};

	// Reads the configuration and the command line, then runs the loop; the process's exit status.
	int32_t GuardedMain(const std::vector<std::string>& Args);
} // namespace StandInEditor
