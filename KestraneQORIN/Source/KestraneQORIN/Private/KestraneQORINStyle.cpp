/*
 * Keeps the plugin's Slate style set in one static shared pointer. Initialize creates and
 * registers it, doing nothing if it already exists, and Shutdown unregisters and releases it. Get
 * needs Initialize to have run first. Create points the content root at the plugin's Resources
 * folder and adds four brushes, all from the same Icon128 image at different sizes.
 */
#include "KestraneQORINStyle.h"

#include "Brushes/SlateImageBrush.h"
#include "Framework/Application/SlateApplication.h"
#include "Interfaces/IPluginManager.h"
#include "Math/Vector2D.h"
#include "Styling/SlateStyleRegistry.h"

TSharedPtr<FSlateStyleSet> FKestraneQORINStyle::StyleInstance = nullptr;

void FKestraneQORINStyle::Initialize()
{
	if (StyleInstance.IsValid())
	{
		return;
	}
	StyleInstance = Create();
	FSlateStyleRegistry::RegisterSlateStyle(*StyleInstance);
}

void FKestraneQORINStyle::Shutdown()
{
	if (!StyleInstance.IsValid())
	{
		return;
	}
	FSlateStyleRegistry::UnRegisterSlateStyle(*StyleInstance);
	// The ensure fires while another holder still shares the style set. The Reset then drops only
	// this reference.
	ensure(StyleInstance.IsUnique());
	StyleInstance.Reset();
}

void FKestraneQORINStyle::ReloadTextures()
{
	// This does nothing before Slate is initialised or before the style set exists.
	if (FSlateApplication::IsInitialized() && StyleInstance.IsValid())
	{
		FSlateApplication::Get().GetRenderer()->ReloadTextureResources();
	}
}

FName FKestraneQORINStyle::GetStyleSetName()
{
	// The function-local static builds the name once, on first call, and every later call returns
	// that same FName.
	static FName StyleSetName(TEXT("KestraneQORINStyle"));
	return StyleSetName;
}

const ISlateStyle& FKestraneQORINStyle::Get()
{
	check(StyleInstance.IsValid());
	return *StyleInstance;
}

TSharedRef<FSlateStyleSet> FKestraneQORINStyle::Create()
{
	TSharedRef<FSlateStyleSet> Style = MakeShareable(new FSlateStyleSet(GetStyleSetName()));

	// Without the plugin's descriptor the icons point nowhere, but the menus still need the style set.
	const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin("KestraneQORIN");
	if (Plugin.IsValid())
	{
		Style->SetContentRoot(Plugin->GetBaseDir() / TEXT("Resources"));
	}

	// One image serves every size; Slate scales it.
	Style->Set("KestraneQORIN.Icon", new FSlateImageBrush(Style->RootToContentDir(TEXT("Icon128"), TEXT(".png")), FVector2D(20, 20)));
	Style->Set("KestraneQORIN.Icon16", new FSlateImageBrush(Style->RootToContentDir(TEXT("Icon128"), TEXT(".png")), FVector2D(16, 16)));
	Style->Set("KestraneQORIN.Icon24", new FSlateImageBrush(Style->RootToContentDir(TEXT("Icon128"), TEXT(".png")), FVector2D(24, 24)));
	Style->Set("KestraneQORIN.Icon128", new FSlateImageBrush(Style->RootToContentDir(TEXT("Icon128"), TEXT(".png")), FVector2D(128, 128)));

	return Style;
}
