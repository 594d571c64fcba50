#pragma once

// Stand-in only: reading back what the plugin gave SlateCore (icons, brushes, style sets), for tests
// and the stand-in editor. The engine types keep these private.
#include "Brushes/SlateImageBrush.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateStyle.h"
#include "Textures/SlateIcon.h"

namespace StandIn
{
	struct FSlateIconNames
	{
		FName StyleSetName;
		FName StyleName;
		FName SmallStyleName;
		FName StatusOverlayStyleName;
	};

	struct FSlateBrushState
	{
		ESlateBrushDrawType::Type DrawAs;
		FName ResourceName;
		FMargin Margin;
		ESlateBrushTileType::Type Tiling;
		ESlateBrushImageType::Type ImageType;
		FVector2f ImageSize;
		FLinearColor TintColor;
		UObject* ResourceObject;
		bool bIsDynamicallyLoaded;
	};

	struct FSlateCoreInspector
	{
		static FSlateIconNames GetIconNames(const FSlateIcon& Icon) { return {Icon.StyleSetName, Icon.StyleName, Icon.SmallStyleName, Icon.StatusOverlayStyleName}; }

		static FSlateBrushState GetBrushState(const FSlateBrush& Brush)
		{
			return {Brush.DrawAs,         Brush.ResourceName,        Brush.Margin, Brush.Tiling, Brush.ImageType, Brush.ImageSize, Brush.TintColor,
			        Brush.ResourceObject, Brush.bIsDynamicallyLoaded};
		}

		// The names of the set's brushes, in the order they were set.
		static const TArray<FName>& GetBrushNames(const FSlateStyleSet& Style) { return Style.BrushNames; }
		static const FString& GetContentRoot(const FSlateStyleSet& Style) { return Style.ContentRootDir; }
	};

	// The registered style set of that name, or null.
	SLATECORE_API const ISlateStyle* FindRegisteredSlateStyle(const FName StyleSetName);
	// The names of every registered style set, in the order they were registered.
	SLATECORE_API TArray<FName> GetRegisteredSlateStyleNames();
} // namespace StandIn
