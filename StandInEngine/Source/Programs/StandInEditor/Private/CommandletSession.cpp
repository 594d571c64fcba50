#include "CommandletSession.h"

#include "AssetsJsonLoader.h"
#include "Commandlets/Commandlet.h"
#include "ConsoleOutputDevice.h"
#include "Containers/StringConv.h"
#include "CoreGlobals.h"
#include "EditorSession.h"
#include "Misc/CommandLine.h"
#include "Misc/DateTime.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/Parse.h"
#include "Modules/ModuleManager.h"
#include "ProjectLaunch.h"
#include "StandIn/AssetRegistryContent.h"
#include "StandIn/EditorLifecycle.h"
#include "StandIn/LocalClock.h"
#include "StandIn/LogCategories.h"
#include "StandIn/PluginRegistry.h"
#include "StandIn/ProjectContent.h"
#include "StandIn/ProjectContext.h"
#include "TerminalFeedbackContext.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

DEFINE_LOG_CATEGORY_STATIC(LogInit, Log, All);

namespace StandInEditor
{
	namespace
	{
		const TCHAR* const PluginName = TEXT("KestraneQORIN");
		// What the engine's launch code returns when no class answers to the commandlet's name.
		constexpr int32_t ExitUnknownCommandlet = 1;

		std::vector<std::string> ExtraModuleNames()
		{
			std::vector<std::string> Names;
			const char* Value = std::getenv(ExtraModulesVariable);
			std::string Name;
			for (const char* Cursor = Value ? Value : "";; ++Cursor)
			{
				if (*Cursor == ',' || *Cursor == 0)
				{
					if (!Name.empty())
					{
						Names.push_back(Name);
					}
					Name.clear();
					if (*Cursor == 0)
					{
						break;
					}
				}
				else if (*Cursor != ' ')
				{
					Name.push_back(*Cursor);
				}
			}
			return Names;
		}

		// Counts what the launch code's error summary counts: every warning and error of the run,
		// and the distinct lines.
		class FErrorCounter : public FOutputDevice
		{
		public:
			virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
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

			int32 NumErrors = 0;
			int32 NumWarnings = 0;
			TArray<FString> UniqueLines;

		private:
			std::set<std::u16string> Seen;
		};

		// The engine's launch and shut-down around a commandlet.
		class FCommandletRun
		{
		public:
			FCommandletRun(const std::string& ProjectFile, const StandInProject::FProjectDesc& Project, std::optional<FDateTime> Now)
			    : Console(FName(TEXT("LogKestraneQORIN")))
			    , PreviousFeedback(GWarn)
			{
				// Commandlet mode is on before any module loads, so start-up code can tell; with it,
				// as the engine's launch code does, whether the commandlet may render.
				PRIVATE_GIsRunningCommandlet = true;
				PRIVATE_GAllowCommandletRendering = FParse::Param(FCommandLine::Get(), TEXT("AllowCommandletRendering"));
				GLog->AddOutputDevice(&Console);
				GLog->AddOutputDevice(&Errors);
				GWarn = &Feedback;
				const std::string ProjectFolder = ProjectFolderAsWritten(ProjectFile);
				StandIn::SetProjectDir(ToTChar(ProjectFolder));
				StandIn::SetProjectName(ToTChar(std::filesystem::path(ProjectFile).stem().string()));
				if (Now)
				{
					StandIn::FreezeLocalTime(*Now);
				}
				StandIn::RegisterPlugin(PluginName, ToTChar(FindPluginFolder(ProjectFolder)));
				// The content is on disk, but nothing gathers it until the commandlet searches.
				StandIn::FAssetRegistryContent::DeferGatherUntilSearch();
				StandIn::FProjectContent::AddAssets(Project);
				bPluginLoaded = FModuleManager::Get().LoadModule(FName(PluginName)) != nullptr;
			}

			~FCommandletRun()
			{
				StandIn::StopEditor();
				FModuleManager::Get().UnloadModulesAtShutdown();
				StandIn::FProjectContent::Reset();
				StandIn::ResetLocalClock();
				StandIn::SetProjectName(FString());
				PRIVATE_GRunningCommandletClass = nullptr;
				PRIVATE_GIsRunningCommandlet = false;
				PRIVATE_GAllowCommandletRendering = false;
				Console.Flush();
				GLog->RemoveOutputDevice(&Errors);
				GLog->RemoveOutputDevice(&Console);
				GWarn = PreviousFeedback;
			}

			bool bPluginLoaded = false;
			FConsoleOutputDevice Console;
			FErrorCounter Errors;
			FTerminalFeedbackContext Feedback;
			FFeedbackContext* PreviousFeedback;
		};

		// As the engine looks the class up: Commandlet appended unless the name ends with it, then the
		// first class of that name, without regard to case.
		UClass* FindCommandletClass(const FString& ObjectName)
		{
			const FName Wanted(*ObjectName);
			for (UClass* Class : StandIn::GetDerivedClasses(UObject::StaticClass()))
			{
				if (Class->GetFName() == Wanted)
				{
					return Class->IsChildOf(UCommandlet::StaticClass()) && !Class->HasAnyClassFlags(CLASS_Abstract) ? Class : nullptr;
				}
			}
			return nullptr;
		}

		void LogErrorSummary(const FErrorCounter& Errors, int32 Result)
		{
			UE_LOG(LogInit, Display, TEXT("Warning/Error Summary (Unique only)"));
			UE_LOG(LogInit, Display, TEXT("-----------------------------------"));
			for (const FString& Line : TArray<FString>(Errors.UniqueLines))
			{
				UE_LOG(LogInit, Display, TEXT("%s"), *Line);
			}
			UE_LOG(LogInit, Display, TEXT("%s - %d error(s), %d warning(s)"), Errors.NumErrors > 0 ? TEXT("Failure") : TEXT("Success"), Errors.NumErrors, Errors.NumWarnings);
			UE_LOG(LogInit, Display, TEXT("Commandlet->Main return this error code: %d"), Result);
		}
	} // namespace

	int32_t RunCommandlet(const FCommandletCommandLine& CommandLine)
	{
		// Everything that can be wrong with the command line or the project is found before
		// anything runs or is written.
		std::error_code FileError;
		if (!std::filesystem::is_regular_file(CommandLine.ProjectFile, FileError))
		{
			PrintError("project file \"" + CommandLine.ProjectFile + "\" not found");
			return ExitUsage;
		}
		std::optional<FDateTime> Now;
		if (CommandLine.Now)
		{
			FDateTime Parsed;
			const FString Text = ToTChar(*CommandLine.Now);
			if (!FDateTime::Parse(Text, Parsed) && !FDateTime::ParseIso8601(*Text, Parsed))
			{
				PrintError("--now \"" + *CommandLine.Now + "\": expected a time as 2026.03.14-15.09.26 or 2026-03-14T15:09:26");
				return ExitUsage;
			}
			Now = Parsed;
		}
		StandInProject::FProjectDesc Project;
		std::string LoadError;
		bool bFileFound = false;
		if (!StandInProject::LoadAssetsJsonFile(ProjectFolderAsWritten(CommandLine.ProjectFile) + "Assets.json", Project, LoadError, bFileFound))
		{
			PrintError(LoadError);
			return ExitUsage;
		}

		// The engine's command line holds the arguments as its launcher joined them.
		FCommandLine::Set(*ToTChar(JoinCommandletArgs(CommandLine.CommandletArgs)));
		FCommandletRun Run(CommandLine.ProjectFile, Project, Now);
		if (!Run.bPluginLoaded)
		{
			PrintError("the KestraneQORIN module could not be loaded");
			return ExitUsage;
		}
		for (const std::string& ModuleName : ExtraModuleNames())
		{
			if (!FModuleManager::Get().LoadModule(FName(*ToTChar(ModuleName))))
			{
				PrintError(std::string(ExtraModulesVariable) + ": the module \"" + ModuleName + "\" could not be loaded");
				return ExitUsage;
			}
		}
		for (const auto& [CategoryName, VerbosityName] : CommandLine.Verbosities)
		{
			FLogCategoryBase* Category = StandIn::FindLogCategory(FName(*ToTChar(CategoryName)));
			if (!Category)
			{
				PrintError("--log-verbosity: no log category \"" + CategoryName + "\"");
				return ExitUsage;
			}
			ELogVerbosity::Type Verbosity = ELogVerbosity::Log;
			ParseLogVerbosityFromString(*ToTChar(VerbosityName), Verbosity);
			Category->SetVerbosity(Verbosity);
		}

		FString ObjectName = ToTChar(CommandLine.CommandletName);
		if (!ObjectName.EndsWith(FString(TEXT("Commandlet"))))
		{
			ObjectName += TEXT("Commandlet");
		}
		UClass* CommandletClass = FindCommandletClass(ObjectName);
		if (!CommandletClass)
		{
			UE_LOG(LogInit, Error, TEXT("%s looked like a commandlet, but we could not find the class."), *ObjectName);
			return ExitUnknownCommandlet;
		}
		PRIVATE_GRunningCommandletClass = CommandletClass;

		const FString Params = ToTChar(JoinCommandletArgs(CommandLine.CommandletArgs));
		UCommandlet* Default = static_cast<UCommandlet*>(CommandletClass->GetDefaultObject());
		Default->CreateCustomEngine(Params);
		// The editor engine, GEditor and the editor subsystems exist when the commandlet runs as the
		// editor; there is still no window, menu or Slate application.
		if (Default->IsEditor)
		{
			StandIn::StartEditor();
		}

		UCommandlet* Commandlet = NewObject<UCommandlet>(nullptr, CommandletClass);
		int32 Result = Commandlet->Main(Params);
		// Without the result as the exit code, a run that logged errors fails even when Main says 0.
		if (!Default->UseCommandletResultAsExitCode && Result == 0 && Run.Errors.NumErrors > 0)
		{
			Result = 1;
		}
		if (Default->ShowErrorCount)
		{
			LogErrorSummary(Run.Errors, Result);
		}
		UE_LOG(LogInit, Display, TEXT("Commandlet %s finished execution (result %d)"), *ObjectName, Result);
		delete Commandlet;
		return Result;
	}
} // namespace StandInEditor
