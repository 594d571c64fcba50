#pragma once

// Stand-in only: what one extension of an extender holds. The engine keeps this type out of its
// public headers, so code outside Slate sees it only through here.
#include "Framework/MultiBox/MultiBoxExtender.h"

class SLATE_API FExtensionBase
{
public:
	virtual ~FExtensionBase();
	virtual EExtensionType::Type GetType() const = 0;
	virtual bool IsBound() const = 0;

	FName Hook;
	EExtensionHook::Position HookPosition = EExtensionHook::After;
	TSharedPtr<FUICommandList> CommandList;
};

class SLATE_API FMenuExtension : public FExtensionBase
{
public:
	virtual EExtensionType::Type GetType() const override { return EExtensionType::Menu; }
	virtual bool IsBound() const override { return MenuExtensionDelegate.IsBound(); }

	FMenuExtensionDelegate MenuExtensionDelegate;
};

class SLATE_API FToolBarExtension : public FExtensionBase
{
public:
	virtual EExtensionType::Type GetType() const override { return EExtensionType::ToolBar; }
	virtual bool IsBound() const override { return ToolBarExtensionDelegate.IsBound(); }

	FToolBarExtensionDelegate ToolBarExtensionDelegate;
};
