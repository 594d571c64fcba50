/*
 * Applies the command line's settings, then runs its actions against the running editor subsystems
 * and the Level Editor's menus. RunEditorActions applies every setting first, then resolves every
 * action, and returns a usage error at the first failure. Only after all of that does it run the
 * actions in order. Menu and toolbar entries are looked up twice, once to check and once to click,
 * each time on menus built afresh. For as long as the actions run, a presenter writes each message
 * box as it opens. The results of the ExecCmds steps choose between the tests-passed and
 * tests-failed results.
 */
#include "EditorActions.h"

#include "AutomationCommands.h"
#include "Editor.h"
#include "LevelEditor.h"
#include "MenuPath.h"
#include "Modules/ModuleManager.h"
#include "ProjectLaunch.h"
#include "StandIn/LevelEditorMenus.h"
#include "StandIn/MessageDialogRecord.h"
#include "StandIn/PropertyEditing.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <cstdio>

namespace StandInEditor
{
	namespace
	{
		// Prints each message box as it opens, where the log lines around it print, while the
		// actions run.
		struct FPrintedMessageBoxes
		{
			// Installs a presenter that writes each dialog's message straight to stdout, one line
			// per dialog, at the moment it is shown.
			FPrintedMessageBoxes()
			{
				StandIn::SetMessageDialogPresenter(
				    [](const StandIn::FShownMessageDialog& Dialog)
				    {
					    const std::string Line = "Message box: " + ToUtf8(Dialog.Message.ToString()) + "\n";
					    std::fwrite(Line.data(), 1, Line.size(), stdout);
				    });
			}
			// Clears the presenter when the actions are done; copying is deleted so no copy's
			// destructor can clear it early.
			~FPrintedMessageBoxes() { StandIn::SetMessageDialogPresenter(nullptr); }
			FPrintedMessageBoxes(const FPrintedMessageBoxes&) = delete;
			FPrintedMessageBoxes& operator=(const FPrintedMessageBoxes&) = delete;
		};

		// An action checked in advance: for Call, the subsystem that owns the function and the
		// function itself; other kinds leave both null.
		struct FResolvedAction
		{
			const FEditorAction* Action = nullptr;
			UObject* Target = nullptr;
			UFunction* Function = nullptr;
		};

		// The editor does not include any plugin's headers: it finds a property or function by name
		// among the running editor subsystems, as a script does, the first subsystem that has it.
		template <typename FindFn>
		UObject* FindSubsystemWith(FindFn Find)
		{
			// With no GEditor the loop walks an empty array and the search yields null; when
			// several subsystems match, the array's order decides which one wins.
			for (UEditorSubsystem* Subsystem : GEditor ? GEditor->GetEditorSubsystemArrayCopy<UEditorSubsystem>() : TArray<UEditorSubsystem*>())
			{
				if (Find(Subsystem->GetClass()))
				{
					return Subsystem;
				}
			}
			return nullptr;
		}

		bool ApplySetting(const std::string& Name, const std::string& Value)
		{
			const FName PropertyName(*ToTChar(Name));
			UObject* Subsystem = FindSubsystemWith([&PropertyName](UClass* Class) { return Class->FindPropertyByName(PropertyName) != nullptr; });
			// The property is looked up again on the found class because the search lambda only
			// reports whether it exists.
			const FProperty* Property = Subsystem ? Subsystem->GetClass()->FindPropertyByName(PropertyName) : nullptr;
			FString Error;
			if (!Property || !StandIn::SetPropertyValueFromText(Subsystem, Property, ToTChar(Value), Error))
			{
				PrintError("--set " + Name + "=" + Value + ": " + (Property ? ToUtf8(Error) : "no editable property \"" + Name + "\" on any editor subsystem"));
				return false;
			}
			return true;
		}

		// The toolbar menu a user sees that holds a block of the path's first label: the visible
		// toolbar menus are searched in their order.
		TSharedPtr<const StandIn::FMultiBox> FindToolBarFor(const std::string& Path, const TArray<StandIn::FLevelEditorToolBarMenu>& ToolBars)
		{
			const FString First = ToTChar(SplitMenuPath(Path).front());
			for (const StandIn::FLevelEditorToolBarMenu& ToolBar : ToolBars)
			{
				// Hidden toolbar menus are never searched, and a heading block that carries the
				// label does not count as a match.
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
			// Preset to the error for a missing first label, which is what is reported when no
			// toolbar holds it; FindMenuEntry receives it by reference and can replace it.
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

		// Prefixes every line with two spaces and keeps each newline; a last line without one is
		// indented too. Example: "a\nb" becomes "  a\n  b", and an empty string stays empty.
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
				// Hidden toolbar menus are still listed, with a note, even though FindToolBarFor
				// never picks them.
				Text += ToUtf8(ToolBar.MenuName.ToString()) + (ToolBar.bVisible ? ":\n" : " (hidden unless LevelEditorToolbarSettings is 1):\n");
				Text += Indented(ToUtf8(StandIn::DescribeMultiBox(*ToolBar.Box)));
			}
			std::fwrite(Text.data(), 1, Text.size(), stdout);
		}

		// Checks an action before anything runs; false after one line on standard error.
		bool ResolveAction(const FEditorAction& Action, FResolvedAction& Out)
		{
			Out.Action = &Action;
			std::string Error;
			// Only Call, Menu and Toolbar are checked here; List needs nothing, and
			// ParseEditorCommandLine already rejects -ExecCmds text that fails to parse.
			if (Action.Kind == FEditorAction::EKind::Call)
			{
				const FName FunctionName(*ToTChar(Action.Argument));
				const auto IsCallable = [&FunctionName](UClass* Class)
				{
					UFunction* Function = Class->FindFunctionByName(FunctionName);
					return Function && Function->HasAnyFunctionFlags(FUNC_BlueprintCallable);
				};
				// The target is the first subsystem whose class has a BlueprintCallable function
				// of that name, so a non-callable function of the same name on an earlier
				// subsystem is passed over.
				Out.Target = FindSubsystemWith(IsCallable);
				Out.Function = Out.Target ? Out.Target->GetClass()->FindFunctionByName(FunctionName) : nullptr;
				if (!Out.Function)
				{
					PrintError("--call " + Action.Argument + ": no BlueprintCallable function of that name on any editor subsystem");
					return false;
				}
			}
			else if ((Action.Kind == FEditorAction::EKind::Menu || Action.Kind == FEditorAction::EKind::Toolbar) && !PickMenuEntry(Action, false, Error))
			{
				PrintError(Error);
				return false;
			}
			return true;
		}
	} // namespace

	EEditorActionsResult RunEditorActions(const FLaunchCommandLine& CommandLine)
	{
		for (const auto& [Name, Value] : CommandLine.Settings)
		{
			if (!ApplySetting(Name, Value))
			{
				return EEditorActionsResult::UsageError;
			}
		}
		// Sized up front so each resolved entry keeps its index, and each Action pointer points
		// into CommandLine.Actions.
		std::vector<FResolvedAction> Resolved(CommandLine.Actions.size());
		for (size_t Index = 0; Index < Resolved.size(); ++Index)
		{
			if (!ResolveAction(CommandLine.Actions[Index], Resolved[Index]))
			{
				return EEditorActionsResult::UsageError;
			}
		}

		bool bRanAutomation = false;
		bool bAutomationPassed = true;
		// Created only after every check has passed, so only dialogs opened by running actions are
		// printed; it is removed when this function returns.
		const FPrintedMessageBoxes PrintedMessageBoxes;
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
				// Calls the resolved function on its own subsystem through reflection, with no
				// parameter block.
				Entry.Target->ProcessEvent(Entry.Function, nullptr);
				break;
			case FEditorAction::EKind::List:
				ListMenus();
				break;
			case FEditorAction::EKind::ExecCmds:
			{
				std::vector<FExecStep> Steps;
				std::string Ignored;
				// Parse errors are discarded here; the steps are rebuilt from the same text the
				// parser accepted.
				ParseExecCmds(Entry.Action->Argument, Steps, Ignored);
				bRanAutomation = true;
				// One failing ExecCmds action makes the whole result fail, and later actions still
				// run.
				bAutomationPassed &= RunExecCmds(Steps);
				break;
			}
			}
		}
		// With no ExecCmds action the result is Ran, which leaves the exit status to the caller.
		if (!bRanAutomation)
		{
			return EEditorActionsResult::Ran;
		}
		return bAutomationPassed ? EEditorActionsResult::TestsPassed : EEditorActionsResult::TestsFailed;
	}
} // namespace StandInEditor
