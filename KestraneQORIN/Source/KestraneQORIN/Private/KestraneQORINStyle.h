#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateStyle.h"

/** The plugin's icons, registered with Slate as one style set for its menu and toolbar entries. */
class FKestraneQORINStyle
{
public:
	/** Creates and registers the style set, once. */
	static void Initialize();

	/** Unregisters and releases the style set. */
	static void Shutdown();

	/** Has Slate reload its textures, so the icons show. */
	static void ReloadTextures();

	static FName GetStyleSetName();

	static const ISlateStyle& Get();

private:
	static TSharedRef<FSlateStyleSet> Create();

	// The style set while it is initialised; anyone else holding it must let go before Shutdown.
	static TSharedPtr<FSlateStyleSet> StyleInstance;
};
