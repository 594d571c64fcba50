#include "Framework/Commands/UIAction.h"

#include "Framework/Application/SlateApplication.h"

namespace
{
	// An action made from an execute delegate alone is held back while there is no user interface
	// to act in, or while the editor is stopped inside a script debugger.
	bool CanExecuteInNormalSlate()
	{
		return FSlateApplication::IsInitialized() && FSlateApplication::Get().IsNormalExecution();
	}
} // namespace

FUIAction::FUIAction()
    : RepeatMode(EUIActionRepeatMode::RepeatDisabled)
{
}

FUIAction::FUIAction(FExecuteAction InExecuteAction, EUIActionRepeatMode InRepeatMode)
    : ExecuteAction(InExecuteAction)
    , CanExecuteAction(FCanExecuteAction::CreateStatic(&CanExecuteInNormalSlate))
    , RepeatMode(InRepeatMode)
{
}

bool FUIAction::CanExecute() const
{
	return !CanExecuteAction.IsBound() || CanExecuteAction.Execute();
}

bool FUIAction::Execute() const
{
	if (!ExecuteAction.IsBound() || !CanExecute())
	{
		return false;
	}
	ExecuteAction.Execute();
	return true;
}
