#pragma once

#include "CoreMinimal.h"

DECLARE_DELEGATE(FExecuteAction)
typedef TBaseDelegate_NoParams<bool> FCanExecuteAction;

// Whether holding the key down repeats the action.
enum class EUIActionRepeatMode
{
	RepeatDisabled,
	RepeatEnabled,
};

// What a menu entry or button does when picked.
struct SLATE_API FUIAction
{
	FExecuteAction ExecuteAction;
	FCanExecuteAction CanExecuteAction;
	EUIActionRepeatMode RepeatMode;

	FUIAction();
	FUIAction(FExecuteAction ExecuteAction, EUIActionRepeatMode RepeatMode = EUIActionRepeatMode::RepeatDisabled);

	// True when the action may run now: it has no condition, or its condition holds.
	bool CanExecute() const;
	// Runs the action when it is bound and may run; true when it ran.
	bool Execute() const;
};
