#include "Framework/Commands/UIAction.h"

FUIAction::FUIAction()
    : RepeatMode(EUIActionRepeatMode::RepeatDisabled)
{
}

FUIAction::FUIAction(FExecuteAction InExecuteAction, EUIActionRepeatMode InRepeatMode)
    : ExecuteAction(InExecuteAction)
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
