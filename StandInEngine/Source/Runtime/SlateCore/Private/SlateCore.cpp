// The small pieces of SlateCore: widgets, renderer, application base, icons and brushes.
#include "Application/SlateApplicationBase.h"
#include "Rendering/SlateRenderer.h"
#include "Styling/SlateBrush.h"
#include "Textures/SlateIcon.h"
#include "Widgets/SWidget.h"

SWidget::~SWidget() = default;

FSlateRenderer::~FSlateRenderer() = default;

// The base renderer does nothing here; a renderer that overrides it, such as one that counts
// reloads, does the work.
void FSlateRenderer::ReloadTextureResources()
{
}

FSlateApplicationBase::FSlateApplicationBase() = default;

FSlateApplicationBase::~FSlateApplicationBase() = default;

// A default icon leaves all four style names as None.
FSlateIcon::FSlateIcon() = default;

FSlateIcon::FSlateIcon(const FName InStyleSetName, const FName InStyleName, const FName InSmallStyleName, const FName InStatusOverlayStyleName)
    : StyleSetName(InStyleSetName)
    , StyleName(InStyleName)
    , SmallStyleName(InSmallStyleName)
    , StatusOverlayStyleName(InStatusOverlayStyleName)
{
}

// The list follows the fields' declaration order, which is the order they are set in anyway; the
// image size arrives already narrowed to floats by its parameter type, and margin and tint are
// copied as given.
FSlateBrush::FSlateBrush(ESlateBrushDrawType::Type InDrawType, const FName InResourceName, const FMargin& InMargin, ESlateBrushTileType::Type InTiling,
                         ESlateBrushImageType::Type InImageType, const UE::Slate::FDeprecateVector2DParameter& InImageSize, const FLinearColor& InTint, UObject* InObjectResource,
                         bool bInDynamicallyLoaded)
    : ImageSize(InImageSize)
    , Margin(InMargin)
    , TintColor(InTint)
    , ResourceObject(InObjectResource)
    , ResourceName(InResourceName)
    , DrawAs(InDrawType)
    , Tiling(InTiling)
    , ImageType(InImageType)
    , bIsDynamicallyLoaded(bInDynamicallyLoaded)
{
}

FSlateBrush::~FSlateBrush() = default;
