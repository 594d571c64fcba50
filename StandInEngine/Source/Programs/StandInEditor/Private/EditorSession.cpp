/*
 * Runs the editor mode from start to finish. It first checks the project file, the --now time and
 * Assets.json. It then starts the editor through an FEditorRun, whose destructor tears everything
 * down on every later return. Once the plugin module has loaded, it finds the subsystem by class
 * name, applies log verbosities and settings, and resolves every action. It then runs the actions
 * in order and prints the message boxes that opened after each one. The exit status comes from the
 * automation results when an ExecCmds action ran, and otherwise from whether the console's watched
 * category logged a warning or worse.
 */
#include "EditorSession.h"

#include "AssetsJsonLoader.h"
#include "AutomationCommands.h"
#include "ConsoleOutputDevice.h"
#include "Containers/StringConv.h"
#include "Editor.h"
#include "LevelEditor.h"
#include "MenuPath.h"
#include "Misc/DateTime.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Modules/ModuleManager.h"
#include "ProjectLaunch.h"
#include "StandIn/EditorLifecycle.h"
#include "StandIn/LevelEditorMenus.h"
#include "StandIn/LocalClock.h"
#include "StandIn/LogCategories.h"
#include "StandIn/MessageDialogRecord.h"
#include "StandIn/PluginRegistry.h"
#include "StandIn/ProjectContent.h"
#include "StandIn/ProjectContext.h"
#include "StandIn/PropertyEditing.h"
#include "StandIn/SlateApplicationLifecycle.h"
#include "TerminalFeedbackContext.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace StandInEditor
{
	namespace
	{
		const TCHAR* const PluginName = TEXT("KestraneQORIN");
		const TCHAR* const SubsystemClassName = TEXT("KestraneQORINSubsystem");

		std::string ToUtf8(const FString& Text)
		{
			return StringConv::Utf16ToUtf8(Text.GetStdView());
		}

		// The editor does not include the plugin's headers; it finds the subsystem by class name,
		// as a script does.
		UObject* FindSubsystem()
		{
			// Without an editor engine there are no subsystems; otherwise the first subsystem
			// whose class name matches exactly is returned.
			if (!GEditor)
			{
				return nullptr;
			}
			for (UEditorSubsystem* Subsystem : GEditor->GetEditorSubsystemArrayCopy<UEditorSubsystem>())
			{
				if (Subsystem->GetClass()->GetName() == SubsystemClassName)
				{
					return Subsystem;
				}
			}
			return nullptr;
		}

		// Prints the message boxes that opened since the last call, as they were answered.
		void PrintNewMessageBoxes(int32& Printed)
		{
			// Printed is an index into the record of shown dialogs, and everything from it onward
			// is new. Example: with 2 printed and 3 recorded, only the third is written and
			// Printed becomes 3.
			const TArray<StandIn::FShownMessageDialog> Shown = StandIn::GetShownMessageDialogs();
			for (; Printed < Shown.Num(); ++Printed)
			{
				std::string Line = "Message box: " + ToUtf8(Shown[Printed].Message.ToString()) + "\n";
				std::fwrite(Line.data(), 1, Line.size(), stdout);
			}
		}

		// Everything the engine's launch and shut-down would do around the actions.
		class FEditorRun
		{
		public:
			// The console device and feedback context are attached before any module loads, so
			// logging during start-up reaches them. The project folder, frozen clock, plugin
			// folder, Slate and assets are set up before the Level Editor and plugin modules load,
			// and the editor starts last.
			FEditorRun(const std::string& ProjectFolder, const StandInProject::FProjectDesc& Project, std::optional<FDateTime> Now)
			    : Console(FName(TEXT("LogKestraneQORIN")))
			    , PreviousFeedback(GWarn)
			{
				GLog->AddOutputDevice(&Console);
				GWarn = &Feedback;
				StandIn::SetProjectDir(ToTChar(ProjectFolder));
				if (Now)
				{
					StandIn::FreezeLocalTime(*Now);
				}
				StandIn::RegisterPlugin(PluginName, ToTChar(FindPluginFolder(ProjectFolder)));
				StandIn::InitializeSlateApplication();
				StandIn::FProjectContent::AddAssets(Project);
				FModuleManager::Get().LoadModule(FName(TEXT("LevelEditor")));
				// A null module means the plugin did not load; RunEditor turns that into a usage
				// error after construction, and the destructor still runs.
				bPluginLoaded = FModuleManager::Get().LoadModule(FName(PluginName)) != nullptr;
				StandIn::StartEditor();
			}

			~FEditorRun()
			{
				// The engine's order: editor subsystems go with the editor engine, then modules are
				// shut down last-loaded first, then Slate.
				StandIn::StopEditor();
				FModuleManager::Get().UnloadModulesAtShutdown();
				StandIn::ShutdownSlateApplication();
				StandIn::FProjectContent::Reset();
				StandIn::ResetLocalClock();
				// Standard output is flushed before the device leaves GLog, and GWarn returns to
				// the context saved at construction.
				Console.Flush();
				GLog->RemoveOutputDevice(&Console);
				GWarn = PreviousFeedback;
			}

			bool bPluginLoaded = false;
			FConsoleOutputDevice Console;
			FTerminalFeedbackContext Feedback;
			// GWarn as it was before construction, restored as the destructor's last step.
			FFeedbackContext* PreviousFeedback;
		};

		// Function is set only for Call actions; every function belongs to the single subsystem
		// found before resolution.
		struct FResolvedAction
		{
			const FEditorAction* Action = nullptr;
			UFunction* Function = nullptr;
		};

		// The toolbar menu a user sees that holds a block of the path's first label: the visible
		// toolbar menus are searched in their order.
		TSharedPtr<const StandIn::FMultiBox> FindToolBarFor(const std::string& Path, const TArray<StandIn::FLevelEditorToolBarMenu>& ToolBars)
		{
			const FString First = ToTChar(SplitMenuPath(Path).front());
			for (const StandIn::FLevelEditorToolBarMenu& ToolBar : ToolBars)
			{
				// Hidden toolbar menus are skipped, and a matching heading block is not counted as
				// an entry.
				const StandIn::FMultiBlock* Block = ToolBar.bVisible ? StandIn::FindBlock(*ToolBar.Box, First) : nullptr;
				if (Block && Block->Type != StandIn::EMultiBlockType::Heading)
				{
					return ToolBar.Box;
				}
			}
			return nullptr;
		}

		// Builds the menu bar or toolbar afresh, as the Level Editor does whenever it shows it, and
		// finds the entry the action names; with bClick, picks it.
		bool PickMenuEntry(const FEditorAction& Action, bool bClick, std::string& OutError)
		{
			FLevelEditorModule& LevelEditor = FModuleManager::LoadModuleChecked<FLevelEditorModule>(FName(TEXT("LevelEditor")));
			const bool bMenu = Action.Kind == FEditorAction::EKind::Menu;
			TSharedPtr<const StandIn::FMultiBox> Root;
			if (bMenu)
			{
				Root = StandIn::BuildLevelEditorMenuBar(LevelEditor);
			}
			else
			{
				Root = FindToolBarFor(Action.Argument, StandIn::BuildLevelEditorToolBars(LevelEditor));
			}
			TArray<TSharedPtr<const StandIn::FMultiBox>> Opened;
			// Preset to the missing-first-label error, reported when no root is found;
			// FindMenuEntry gets it by reference and can replace it.
			std::string Error = "no entry \"" + SplitMenuPath(Action.Argument).front() + "\"";
			const StandIn::FMultiBlock* Entry = Root ? FindMenuEntry(Root.ToSharedRef(), Action.Argument, Opened, Error) : nullptr;
			if (!Entry)
			{
				OutError = (bMenu ? "--menu \"" : "--toolbar \"") + Action.Argument + "\": " + Error;
				return false;
			}
			if (bClick)
			{
				StandIn::ClickBlock(*Entry);
			}
			return true;
		}

		// Indents each line by two spaces, the last line included even without a trailing newline;
		// an empty text yields an empty result.
		std::string Indented(const std::string& Text)
		{
			std::string Out;
			size_t Start = 0;
			while (Start < Text.size())
			{
				const size_t End = Text.find('\n', Start);
				const size_t Next = End == std::string::npos ? Text.size() : End + 1;
				Out += "  " + Text.substr(Start, Next - Start);
				Start = Next;
			}
			return Out;
		}

		// The menu bar, then each toolbar menu in the editor's order with what stands in it.
		void ListMenus()
		{
			FLevelEditorModule& LevelEditor = FModuleManager::LoadModuleChecked<FLevelEditorModule>(FName(TEXT("LevelEditor")));
			std::string Text = "Level Editor menu bar:\n" + ToUtf8(StandIn::DescribeMultiBox(*StandIn::BuildLevelEditorMenuBar(LevelEditor)));
			Text += "Level Editor toolbar:\n";
			for (const StandIn::FLevelEditorToolBarMenu& ToolBar : StandIn::BuildLevelEditorToolBars(LevelEditor))
			{
				// Hidden toolbar menus are listed with a note even though FindToolBarFor never
				// searches them.
				Text += ToUtf8(ToolBar.MenuName.ToString()) + (ToolBar.bVisible ? ":\n" : " (hidden unless LevelEditorToolbarSettings is 1):\n");
				Text += Indented(ToUtf8(StandIn::DescribeMultiBox(*ToolBar.Box)));
			}
			std::fwrite(Text.data(), 1, Text.size(), stdout);
		}
	} // namespace

	int32_t RunEditor(const FEditorCommandLine& CommandLine)
	{
		// Everything that can be wrong with the command line or the project is found before
		// anything runs or is written.
		std::error_code FileError;
		// The error-code overload keeps filesystem failures from throwing; any such failure is
		// reported as not found.
		if (!std::filesystem::is_regular_file(CommandLine.ProjectFile, FileError))
		{
			PrintError("project file \"" + CommandLine.ProjectFile + "\" not found");
			return ExitUsage;
		}
		const std::string ProjectFolder = ProjectFolderAsWritten(CommandLine.ProjectFile);

		std::optional<FDateTime> Now;
		if (CommandLine.Now)
		{
			FDateTime Parsed;
			const FString Text = ToTChar(*CommandLine.Now);
			// Tries the engine's own date format first, then ISO 8601; either one is accepted.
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
		if (!StandInProject::LoadAssetsJsonFile(ProjectFolder + "Assets.json", Project, LoadError, bFileFound))
		{
			PrintError(LoadError);
			return ExitUsage;
		}

		// From here on every return runs ~FEditorRun, so the editor, modules, Slate and the log
		// device are torn down even after a usage error.
		FEditorRun Run(ProjectFolder, Project, Now);
		if (!Run.bPluginLoaded)
		{
			PrintError("the KestraneQORIN module could not be loaded");
			return ExitUsage;
		}
		UObject* Subsystem = FindSubsystem();
		if (!Subsystem)
		{
			PrintError("the editor created no UKestraneQORINSubsystem");
			return ExitUsage;
		}

		// Verbosities are applied after the modules have loaded, so categories defined by the
		// loaded modules can be found by name.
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

		// Settings apply in command-line order, so a later --set of the same name is applied after
		// an earlier one; the first failure returns with the earlier settings already applied.
		for (const auto& [Name, Value] : CommandLine.Settings)
		{
			const FProperty* Property = Subsystem->GetClass()->FindPropertyByName(FName(*ToTChar(Name)));
			FString Error;
			if (!Property || !StandIn::SetPropertyValueFromText(Subsystem, Property, ToTChar(Value), Error))
			{
				PrintError("--set " + Name + "=" + Value + ": " + (Property ? ToUtf8(Error) : "no editable property \"" + Name + "\" on UKestraneQORINSubsystem"));
				return ExitUsage;
			}
		}

		// Every action is checked before any runs, so a bad --call or menu path stops the run
		// before any action has run.
		std::vector<FResolvedAction> Resolved;
		for (const FEditorAction& Action : CommandLine.Actions)
		{
			FResolvedAction Entry{&Action, nullptr};
			std::string Error;
			if (Action.Kind == FEditorAction::EKind::Call)
			{
				Entry.Function = Subsystem->GetClass()->FindFunctionByName(FName(*ToTChar(Action.Argument)));
				// A function that exists but is not BlueprintCallable gets the same error as one
				// that does not exist.
				if (!Entry.Function || !Entry.Function->HasAnyFunctionFlags(FUNC_BlueprintCallable))
				{
					PrintError("--call " + Action.Argument + ": no BlueprintCallable function of that name on UKestraneQORINSubsystem");
					return ExitUsage;
				}
			}
			else if ((Action.Kind == FEditorAction::EKind::Menu || Action.Kind == FEditorAction::EKind::Toolbar) && !PickMenuEntry(Action, false, Error))
			{
				PrintError(Error);
				return ExitUsage;
			}
			Resolved.push_back(Entry);
		}

		bool bRanAutomation = false;
		bool bAutomationPassed = true;
		// Starts past the dialogs already shown during start-up, so only dialogs opened by actions
		// are printed.
		int32 PrintedMessageBoxes = StandIn::GetShownMessageDialogs().Num();
		for (const FResolvedAction& Entry : Resolved)
		{
			switch (Entry.Action->Kind)
			{
			case FEditorAction::EKind::Menu:
			case FEditorAction::EKind::Toolbar:
			{
				std::string Ignored;
				// The entry was found while resolving; if it cannot be found now, nothing is
				// reported.
				PickMenuEntry(*Entry.Action, true, Ignored);
				break;
			}
			case FEditorAction::EKind::Call:
				Subsystem->ProcessEvent(Entry.Function, nullptr);
				break;
			case FEditorAction::EKind::List:
				ListMenus();
				break;
			case FEditorAction::EKind::ExecCmds:
			{
				std::vector<FExecStep> Steps;
				std::string Ignored;
				// Parse errors are discarded here; the steps come from the action's stored text.
				ParseExecCmds(Entry.Action->Argument, Steps, Ignored);
				bRanAutomation = true;
				// One failing ExecCmds action fails the whole run, and later actions still run.
				bAutomationPassed &= RunExecCmds(Steps);
				break;
			}
			}
			// Printed after each action, so a dialog's line follows the output of the action that
			// opened it.
			PrintNewMessageBoxes(PrintedMessageBoxes);
		}
		// An automation run's status is its tests', whatever was warned.
		if (bRanAutomation)
		{
			return bAutomationPassed ? ExitOk : ExitTestsFailed;
		}
		// Without automation, a warning or worse in the console's watched category gives
		// ExitWarnings; anything else gives ExitOk.
		return Run.Console.SawWarningOrWorse() ? ExitWarnings : ExitOk;
	}
} // namespace StandInEditor
