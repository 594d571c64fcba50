#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Math/Color.h"
#include "Types/SlateVector2.h"

class UObject;

namespace StandIn
{
	struct FSlateCoreInspector;
}

namespace ESlateBrushDrawType
{
	enum Type
	{
		NoDrawType,
		Box,
		Border,
		Image,
		RoundedBox,
	};
} // namespace ESlateBrushDrawType

namespace ESlateBrushTileType
{
	enum Type
	{
		NoTile,
		Horizontal,
		Vertical,
		Both,
	};
} // namespace ESlateBrushTileType

namespace ESlateBrushImageType
{
	enum Type
	{
		NoImage,
		FullColor,
		Linear,
		Vector,
	};
} // namespace ESlateBrushImageType

// How to draw one image of a style: which resource, at what size, tiled or stretched, tinted how.
struct SLATECORE_API FSlateBrush
{
public:
	virtual ~FSlateBrush();

protected:
	// The object resource and dynamic loading default to null and false.
	FSlateBrush(ESlateBrushDrawType::Type InDrawType, const FName InResourceName, const FMargin& InMargin, ESlateBrushTileType::Type InTiling,
	            ESlateBrushImageType::Type InImageType, const UE::Slate::FDeprecateVector2DParameter& InImageSize, const FLinearColor& InTint, UObject* InObjectResource = nullptr,
	            bool bInDynamicallyLoaded = false);

private:
	friend struct StandIn::FSlateCoreInspector;

	FVector2f ImageSize;
	FMargin Margin;
	FLinearColor TintColor;
	UObject* ResourceObject;
	FName ResourceName;
	ESlateBrushDrawType::Type DrawAs;
	ESlateBrushTileType::Type Tiling;
	ESlateBrushImageType::Type ImageType;
	bool bIsDynamicallyLoaded;
};
