// Facts about the Slate and SlateCore declarations that the plugin relies on.
#include "CoreMinimal.h"
#include "Application/SlateApplicationBase.h"
#include "Brushes/SlateImageBrush.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/Commands/UICommandList.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/MultiBoxExtender.h"
#include "Framework/SlateDelegates.h"
#include "Math/Vector2D.h"
#include "Rendering/SlateRenderer.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Textures/SlateIcon.h"
#include "Widgets/SWidget.h"

#include <concepts>
#include <type_traits>

namespace SlateFacts
{
	// Each compiles only while the members are virtual with these signatures.
	struct FMenuBuilderOverridesMakeWidget : FMenuBuilder
	{
		// Marked override, so this declaration compiles only if the base's MakeWidget is virtual
		// with exactly this signature and constness; the struct is never instantiated.
		TSharedRef<SWidget> MakeWidget() override;
	};
	// WIDECHAR in RootToContentDir must match the base's parameter type exactly for override to be
	// accepted, and neither member is const, so the base's are not either.
	struct FStyleSetOverridesContentRoot : FSlateStyleSet
	{
		void SetContentRoot(const FString& InContentRootDir) override;
		FString RootToContentDir(const WIDECHAR* RelativePath, const TCHAR* Extension) override;
	};
	// Fails if ReloadTextureResources stops being virtual, gains a parameter or becomes const.
	struct FRendererOverridesReloadTextureResources : FSlateRenderer
	{
		void ReloadTextureResources() override;
	};

	// Picks one overload by its exact type; only a static member converts to a plain function pointer.
	template <typename FunctionType>
	constexpr bool IsStaticFunction(FunctionType*)
	{
		// The value is always true; what is checked is whether the call compiles, since the
		// explicit FunctionType picks the overload and only a static member yields a plain
		// function pointer.
		return true;
	}

	using FExtensionHandle = TSharedRef<const FExtensionBase>;
} // namespace SlateFacts

// An exact TDelegate type, so anything bound to it must accept a non-const FMenuBuilder& and
// return void.
static_assert(std::is_same_v<FNewMenuDelegate, TDelegate<void(FMenuBuilder&)>>, "FNewMenuDelegate takes FMenuBuilder& and returns void");
static_assert(
    requires(FBaseMenuBuilder & Builder, const FText& Text, const FSlateIcon& Icon, const FUIAction& Action) {
	    {
		    // Called on FBaseMenuBuilder, so this four-argument form must be reachable from the
		    // base class.
		    Builder.AddMenuEntry(Text, Text, Icon, Action)
		    } -> std::same_as<void>;
    },
    "FBaseMenuBuilder::AddMenuEntry(label, tooltip, icon, action) defaults the hook, action type, highlight, binding and visibility");
// The two-argument construction shows the trailing parameters default; the five-argument one fixes
// their order: extender, then a bool, then the style.
static_assert(std::is_constructible_v<FMenuBuilder, bool, TSharedPtr<FUICommandList>> &&
                  std::is_constructible_v<FMenuBuilder, bool, TSharedPtr<FUICommandList>, TSharedPtr<FExtender>, bool, const ISlateStyle*>,
              "FMenuBuilder(bool, TSharedPtr<const FUICommandList>, ...) defaults the extender, close-self, style, search and menu name");
static_assert(
    requires(FMenuBuilder & Builder, const FText& Text, const FNewMenuDelegate& SubMenu, const FSlateIcon& Icon) {
	    {
		    // The three-argument call shows everything after the delegate defaults; the
		    // five-argument one fixes a bool before the icon.
		    Builder.AddSubMenu(Text, Text, SubMenu)
		    } -> std::same_as<void>;
	    {
		    Builder.AddSubMenu(Text, Text, SubMenu, false, Icon)
		    } -> std::same_as<void>;
    },
    "FMenuBuilder::AddSubMenu(label, tooltip, FNewMenuDelegate, ...) defaults everything after the delegate");
// declval gives a builder lvalue inside decltype, so no builder is constructed and only
// MakeWidget's result type is checked.
static_assert(std::is_same_v<decltype(std::declval<FMultiBoxBuilder&>().MakeWidget()), TSharedRef<SWidget>>, "FMultiBoxBuilder::MakeWidget() returns TSharedRef<SWidget>");
static_assert(std::is_constructible_v<FToolBarBuilder, TSharedPtr<FUICommandList>, FMultiBoxCustomization>,
              "FToolBarBuilder(command list, customization) defaults the extender and small icons");
static_assert(
    requires(FToolBarBuilder & Builder, const FUIAction& Action, const FOnGetContent& Content, const FText& Text, const FSlateIcon& Icon) {
	    // Simple requirements: both calls need only compile, whatever they return; the longer one
	    // fixes the order of two texts, an icon and a bool after the content.
	    Builder.AddComboButton(Action, Content);
	    Builder.AddComboButton(Action, Content, Text, Text, Icon, false);
    },
    "FToolBarBuilder::AddComboButton(action, content, ...) defaults its overrides");

// Comparing the full member-pointer type fixes the parameters and non-const, and fails if another
// overload appears, because the address would then be ambiguous.
static_assert(std::is_same_v<decltype(&FExtender::AddMenuExtension),
                             SlateFacts::FExtensionHandle (FExtender::*)(FName, EExtensionHook::Position, const TSharedPtr<FUICommandList>&, const FMenuExtensionDelegate&)>,
              "FExtender::AddMenuExtension(FName, Position, const TSharedPtr<FUICommandList>&, const FMenuExtensionDelegate&) returns TSharedRef<const FExtensionBase>");
static_assert(std::is_same_v<decltype(&FExtender::AddToolBarExtension),
                             SlateFacts::FExtensionHandle (FExtender::*)(FName, EExtensionHook::Position, const TSharedPtr<FUICommandList>&, const FToolBarExtensionDelegate&)>,
              "FExtender::AddToolBarExtension(FName, Position, const TSharedPtr<FUICommandList>&, const FToolBarExtensionDelegate&) returns TSharedRef<const FExtensionBase>");
// Builders are passed by non-const reference, so extension callbacks may add entries to them.
static_assert(std::is_same_v<FMenuExtensionDelegate, TDelegate<void(FMenuBuilder&)>> && std::is_same_v<FToolBarExtensionDelegate, TDelegate<void(FToolBarBuilder&)>>,
              "FMenuExtensionDelegate and FToolBarExtensionDelegate take their builder by reference");
// An unscoped enum converts to int and an enum class does not, which is how this tells them apart;
// First is named in the message but not checked.
static_assert(EExtensionHook::Before == 0 && EExtensionHook::After == 1 && std::is_convertible_v<EExtensionHook::Position, int>,
              "EExtensionHook::Position is an unscoped enum: Before, After, First");

// The one- and two-argument constructions together fit a repeat mode with a default, but
// constructibility alone does not show which default.
static_assert(std::is_default_constructible_v<FUIAction> && std::is_constructible_v<FUIAction, FExecuteAction> &&
                  std::is_constructible_v<FUIAction, FExecuteAction, EUIActionRepeatMode>,
              "FUIAction() and FUIAction(FExecuteAction, EUIActionRepeatMode = RepeatDisabled) exist");
// Comparing with a plain function pointer type proves the member is static.
static_assert(std::is_same_v<decltype(&FSlateApplication::IsInitialized), bool (*)()>, "FSlateApplication::IsInitialized() is static and returns bool");
static_assert(std::is_same_v<decltype(&FSlateApplication::Get), FSlateApplication& (*)()>, "FSlateApplication::Get() is static and returns FSlateApplication&");

// is_convertible from const FName& requires a non-explicit constructor, so a style set can be
// copy-initialised from an FName.
static_assert(std::is_constructible_v<FSlateStyleSet, const FName&> && std::is_convertible_v<const FName&, FSlateStyleSet>, "FSlateStyleSet(const FName&) is not explicit");
static_assert(std::is_same_v<decltype(&FSlateStyleSet::SetContentRoot), void (FSlateStyleSet::*)(const FString&)>,
              "FSlateStyleSet::SetContentRoot(const FString&) is a non-const member returning void");
// The requires parameter is non-const, so the non-const part rests on the override declared in
// SlateFacts, which has no const.
static_assert(
    requires(FSlateStyleSet & Style) {
	    {
		    Style.RootToContentDir(TEXT("Icon128"), TEXT(".png"))
		    } -> std::same_as<FString>;
    },
    "FSlateStyleSet::RootToContentDir(const TCHAR*, const TCHAR*) is non-const and returns FString");
// The narrow literal converts to the FName parameter and BrushType is deduced from the
// FSlateImageBrush* argument.
static_assert(
    requires(FSlateStyleSet & Style, FSlateImageBrush* Brush) { Style.Set("KestraneQORIN.Icon", Brush); },
    "FSlateStyleSet::Set<BrushType>(const FName, BrushType*) takes a brush from a name literal");
// With void(const ISlateStyle&) given explicitly, the address must convert to that plain function
// pointer, which a non-static member would not.
static_assert(SlateFacts::IsStaticFunction<void(const ISlateStyle&)>(&FSlateStyleRegistry::RegisterSlateStyle) &&
                  SlateFacts::IsStaticFunction<void(const ISlateStyle&)>(&FSlateStyleRegistry::UnRegisterSlateStyle),
              "FSlateStyleRegistry::RegisterSlateStyle and UnRegisterSlateStyle(const ISlateStyle&) are static and return void");
// The two- and four-FName constructions together show the last two names are optional.
static_assert(std::is_constructible_v<FSlateIcon, const FName, const FName> && std::is_constructible_v<FSlateIcon, const FName, const FName, const FName, const FName>,
              "FSlateIcon(FName, FName, FName = NAME_None, FName = NAME_None) defaults its small and overlay styles");
// The size is passed as an FVector2D, while the parameters after it are left out.
static_assert(std::is_constructible_v<FSlateImageBrush, const FString&, FVector2D>, "FSlateImageBrush(const FString&, image size) defaults its tint, tiling and image type");
// Only the declared result is checked; these types do not rule out a null renderer.
static_assert(std::is_same_v<decltype(&FSlateApplicationBase::GetRenderer), FSlateRenderer* (FSlateApplicationBase::*)() const>,
              "FSlateApplicationBase::GetRenderer() is const and returns FSlateRenderer*");
static_assert(std::is_same_v<decltype(&FSlateRenderer::ReloadTextureResources), void (FSlateRenderer::*)()>,
              "FSlateRenderer::ReloadTextureResources() is non-const and returns void");
