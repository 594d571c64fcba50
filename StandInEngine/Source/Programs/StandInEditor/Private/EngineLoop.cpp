#include "EngineLoop.h"

#include "AssetsJsonLoader.h"
#include "Commandlets/Commandlet.h"
#include "CoreGlobals.h"
#include "EditorActions.h"
#include "EditorCommandLine.h"
#include "EngineCommandLine.h"
#include "ExitCodes.h"
#include "Misc/App.h"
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
#include "StandIn/SlateApplicationLifecycle.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace StandInEditor
{
	FEngineLoop::FEngineLoop(const FLaunchConfig& InConfig, const FLaunchCommandLine& InCommandLine)
	    : Config(InConfig)
	    , CommandLine(InCommandLine)
	    , Console(FName(*ToTChar(InConfig.ExitStatusLogCategory)))
	{
	}

	FEngineLoop::~FEngineLoop()
	{
		Exit();
	}

	bool FEngineLoop::PreInit(int32_t& OutExitCode)
	{
		// Everything that can be wrong with the command line or the project is found before
		// anything runs or is written.
		OutExitCode = ExitUsage;
		std::error_code FileError;
		if (!std::filesystem::is_regular_file(CommandLine.ProjectFile, FileError))
		{
			PrintError("project file \"" + CommandLine.ProjectFile + "\" not found");
			return false;
		}
		std::optional<FDateTime> Now;
		if (CommandLine.Now)
		{
			FDateTime Parsed;
			const FString Text = ToTChar(*CommandLine.Now);
			if (!FDateTime::Parse(Text, Parsed) && !FDateTime::ParseIso8601(*Text, Parsed))
			{
				PrintError("--now \"" + *CommandLine.Now + "\": expected a time as 2026.03.14-15.09.26 or 2026-03-14T15:09:26");
				return false;
			}
			Now = Parsed;
		}
		const std::string ProjectFolder = ProjectFolderAsWritten(CommandLine.ProjectFile);
		StandInAssetsJson::FProjectDesc Project;
		std::string LoadError;
		bool bFileFound = false;
		if (!StandInAssetsJson::LoadAssetsJsonFile(ProjectFolder + "Assets.json", Project, LoadError, bFileFound))
		{
			PrintError(LoadError);
			return false;
		}

		bPreInitStarted = true;
		FCommandLine::Set(*ToTChar(EngineCommandLine(CommandLine)));
		// Commandlet mode is on before any module loads, so start-up code can tell; with it, as the
		// engine's launch code does, whether the commandlet may render.
		PRIVATE_GIsRunningCommandlet = CommandLine.bCommandlet;
		PRIVATE_GAllowCommandletRendering = CommandLine.bCommandlet && FParse::Param(FCommandLine::Get(), TEXT("AllowCommandletRendering"));
		// The RHI starts here, as the engine's pre-init starts it: the platform's RHI (Vulkan on
		// Linux) names itself; the null RHI, without rendering, names nothing.
		if (FApp::CanEverRender())
		{
			FApp::SetGraphicsRHI(TEXT("Vulkan (SM6)"));
		}
		GLog->AddOutputDevice(&Console);
		if (CommandLine.bCommandlet)
		{
			GLog->AddOutputDevice(&Errors);
		}
		PreviousFeedback = GWarn;
		GWarn = &Feedback;
		StandIn::SetProjectDir(ToTChar(ProjectFolder));
		StandIn::SetProjectName(ToTChar(std::filesystem::path(CommandLine.ProjectFile).stem().string()));
		if (Now)
		{
			StandIn::FreezeLocalTime(*Now);
		}
		TArray<FString> SearchDirs;
		for (const std::string& Dir : Config.PluginsDirs)
		{
			SearchDirs.Add(ToTChar(Dir));
		}
		FString Error;
		if (!StandIn::MountProjectPlugins(ToTChar(CommandLine.ProjectFile), SearchDirs, Error))
		{
			PrintError(ToUtf8(Error));
			return false;
		}
		if (CommandLine.bCommandlet)
		{
			// The content is on disk, but nothing gathers it until the commandlet searches.
			StandIn::FAssetRegistryContent::DeferGatherUntilSearch();
		}
		else if (CommandLine.bRegistryGathering)
		{
			// A large project just opened: the registry has gathered part of it so far.
			StandIn::FAssetRegistryContent::BeginDiscovery();
		}
		StandIn::FProjectContent::AddAssets(Project);
		return true;
	}

	bool FEngineLoop::ApplyVerbosities()
	{
		for (const auto& [CategoryName, VerbosityName] : CommandLine.Verbosities)
		{
			const std::string& Name = CategoryName.empty() ? Config.ExitStatusLogCategory : CategoryName;
			FLogCategoryBase* Category = StandIn::FindLogCategory(FName(*ToTChar(Name)));
			if (!Category)
			{
				PrintError("--log-verbosity: no log category \"" + Name + "\"");
				return false;
			}
			ELogVerbosity::Type Verbosity = ELogVerbosity::Log;
			ParseLogVerbosityFromString(*ToTChar(VerbosityName), Verbosity);
			Category->SetVerbosity(Verbosity);
		}
		return true;
	}

	bool FEngineLoop::Init(int32_t& OutExitCode)
	{
		OutExitCode = ExitUsage;
		if (!CommandLine.bCommandlet)
		{
			StandIn::InitializeSlateApplication();
			bSlateStarted = true;
			FModuleManager::Get().LoadModule(FName(TEXT("LevelEditor")));
		}
		FString Error;
		if (!StandIn::LoadPluginModules(StandIn::EPluginLoadStage::BeforeEngineInit, Error))
		{
			PrintError(ToUtf8(Error));
			return false;
		}
		if (!ApplyVerbosities())
		{
			return false;
		}
		if (CommandLine.bCommandlet)
		{
			CommandletClass = FindCommandletClass(CommandLine.CommandletName, CommandletObjectName);
			if (!CommandletClass)
			{
				OutExitCode = ExitUnknownCommandlet;
				return false;
			}
			UCommandlet* Default = static_cast<UCommandlet*>(CommandletClass->GetDefaultObject());
			Default->CreateCustomEngine(ToTChar(CommandletParams(CommandLine)));
		}
		// The editor engine, GEditor and the editor subsystems; a commandlet gets them when it runs
		// as the editor, still without a window, menu or Slate application.
		if (!CommandletClass || static_cast<const UCommandlet*>(CommandletClass->GetDefaultObject())->IsEditor)
		{
			StandIn::StartEditor();
		}
		if (!StandIn::LoadPluginModules(StandIn::EPluginLoadStage::PostEngineInit, Error))
		{
			PrintError(ToUtf8(Error));
			return false;
		}
		return true;
	}

	int32_t FEngineLoop::Run()
	{
		if (CommandletClass)
		{
			return RunCommandletMain(CommandletClass, ToTChar(CommandletParams(CommandLine)), Errors);
		}
		switch (RunEditorActions(CommandLine))
		{
		case EEditorActionsResult::UsageError:
			return ExitUsage;
		// An automation run's status is its tests', whatever was warned.
		case EEditorActionsResult::TestsPassed:
			return ExitOk;
		case EEditorActionsResult::TestsFailed:
			return ExitTestsFailed;
		case EEditorActionsResult::Ran:
			break;
		}
		return Console.SawWarningOrWorse() ? ExitWarnings : ExitOk;
	}

	void FEngineLoop::Exit()
	{
		if (!bPreInitStarted)
		{
			return;
		}
		bPreInitStarted = false;
		// The engine's order: editor subsystems go with the editor engine, then modules are shut
		// down last-loaded first, then Slate.
		StandIn::StopEditor();
		FModuleManager::Get().UnloadModulesAtShutdown();
		if (bSlateStarted)
		{
			StandIn::ShutdownSlateApplication();
		}
		StandIn::FProjectContent::Reset();
		StandIn::ResetLocalClock();
		StandIn::SetProjectName(FString());
		PRIVATE_GIsRunningCommandlet = false;
		PRIVATE_GAllowCommandletRendering = false;
		FCommandLine::Set(TEXT(""));
		Console.Flush();
		GLog->RemoveOutputDevice(&Errors);
		GLog->RemoveOutputDevice(&Console);
		GWarn = PreviousFeedback;
	}

	int32_t GuardedMain(const std::vector<std::string>& Args)
	{
		FLaunchConfig Config;
		FLaunchCommandLine CommandLine;
		std::string Error;
		if (!LoadLaunchConfig(Config, Error))
		{
			PrintError(Error);
			return ExitUsage;
		}
		if (!ParseLaunchCommandLine(Args, Config.DefaultMenuAction, CommandLine, Error))
		{
			PrintError(Error + " (see --help)");
			return ExitUsage;
		}
		if (CommandLine.bHelp)
		{
			std::fputs(EditorUsage(Config).c_str(), stdout);
			return ExitOk;
		}
		FEngineLoop EngineLoop(Config, CommandLine);
		int32_t ExitCode = ExitOk;
		if (EngineLoop.PreInit(ExitCode) && EngineLoop.Init(ExitCode))
		{
			ExitCode = EngineLoop.Run();
		}
		EngineLoop.Exit();
		return ExitCode;
	}
} // namespace StandInEditor
