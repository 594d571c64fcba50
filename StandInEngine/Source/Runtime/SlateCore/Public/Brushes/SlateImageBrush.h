/*
 * Declares an image brush: one that always draws as an image, with no margin, and names its
 * resource by the image's path.
 */
#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"

// A brush that draws an image file, stretched to its size.
struct FSlateImageBrush : public FSlateBrush
{
	// The path becomes the resource name unchanged.
	FSlateImageBrush(const FString& InImageName, const UE::Slate::FDeprecateVector2DParameter& InImageSize, const FLinearColor& InTint = FLinearColor(1, 1, 1, 1),
	                 ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile, ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor)
	    : FSlateBrush(ESlateBrushDrawType::Image, FName(*InImageName), FMargin(0), InTiling, InImageType, InImageSize, InTint)
	{
	}
};
