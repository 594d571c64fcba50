/*
 * Keeps menu and toolbar extensions in one list, in the order added. Apply runs, in that order,
 * every extension of the builder's kind whose hook and position match and whose delegate is bound,
 * handing it the builder so its blocks go where the builder currently is; Combine concatenates the
 * lists of several extenders.
 */
#include "Framework/MultiBox/MultiBoxExtender.h"

#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "StandIn/MultiBoxExtensionInspection.h"

FExtensionBase::~FExtensionBase() = default;

TSharedRef<const FExtensionBase> FExtender::AddMenuExtension(FName ExtensionHook, EExtensionHook::Position HookPosition, const TSharedPtr<FUICommandList>& CommandList,
                                                             const FMenuExtensionDelegate& MenuExtensionDelegate)
{
	TSharedRef<FMenuExtension> Extension = MakeShared<FMenuExtension>();
	Extension->Hook = ExtensionHook;
	Extension->HookPosition = HookPosition;
	Extension->CommandList = CommandList;
	Extension->MenuExtensionDelegate = MenuExtensionDelegate;
	Extensions.Add(Extension);
	// The handle returned is the same object held in the list.
	return Extension;
}

TSharedRef<const FExtensionBase> FExtender::AddToolBarExtension(FName ExtensionHook, EExtensionHook::Position HookPosition, const TSharedPtr<FUICommandList>& CommandList,
                                                                const FToolBarExtensionDelegate& ToolBarExtensionDelegate)
{
	TSharedRef<FToolBarExtension> Extension = MakeShared<FToolBarExtension>();
	Extension->Hook = ExtensionHook;
	Extension->HookPosition = HookPosition;
	Extension->CommandList = CommandList;
	Extension->ToolBarExtensionDelegate = ToolBarExtensionDelegate;
	Extensions.Add(Extension);
	return Extension;
}

namespace
{
	// Runs one extension with its own command list in force, when it has one.
	template <typename BuilderType, typename ExtensionType, typename DelegateType>
	void ApplyExtensions(const TArray<TSharedRef<const FExtensionBase>>& Extensions, EExtensionType::Type Type, DelegateType ExtensionType::*Delegate, FName Hook,
	                     EExtensionHook::Position Position, BuilderType& Builder)
	{
		for (const TSharedRef<const FExtensionBase>& Extension : Extensions)
		{
			// The type check is what makes the static_cast below valid; an extension with an
			// unbound delegate is skipped rather than executed.
			if (Extension->GetType() != Type || Extension->Hook != Hook || Extension->HookPosition != Position || !Extension->IsBound())
			{
				continue;
			}
			// An extension's own command list is pushed for its run, so blocks it adds act on that
			// list, and popped afterwards so later blocks get the builder's list again.
			const bool bPushed = Extension->CommandList.IsValid();
			if (bPushed)
			{
				Builder.PushCommandList(Extension->CommandList.ToSharedRef());
			}
			(static_cast<const ExtensionType&>(*Extension).*Delegate).Execute(Builder);
			if (bPushed)
			{
				Builder.PopCommandList();
			}
		}
	}
} // namespace

void FExtender::Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FMenuBuilder& MenuBuilder) const
{
	ApplyExtensions(Extensions, EExtensionType::Menu, &FMenuExtension::MenuExtensionDelegate, ExtensionHook, HookPosition, MenuBuilder);
}

void FExtender::Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FToolBarBuilder& ToolBarBuilder) const
{
	ApplyExtensions(Extensions, EExtensionType::ToolBar, &FToolBarExtension::ToolBarExtensionDelegate, ExtensionHook, HookPosition, ToolBarBuilder);
}

// Null extenders are skipped. The result shares the extension objects rather than copying them,
// ordered by extender and then by each one's insertion order.
TSharedRef<FExtender> FExtender::Combine(const TArray<TSharedPtr<FExtender>>& Extenders)
{
	TSharedRef<FExtender> Combined = MakeShared<FExtender>();
	for (const TSharedPtr<FExtender>& Extender : Extenders)
	{
		if (Extender.IsValid())
		{
			Combined->Extensions.Append(Extender->Extensions);
		}
	}
	return Combined;
}
