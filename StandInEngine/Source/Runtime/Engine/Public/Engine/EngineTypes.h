#pragma once

#include "CoreMinimal.h"
#include "UObject/ReflectedTypeAccessors.h"

// How a material's output is combined with what is behind it.
enum EBlendMode : int
{
	BLEND_Opaque = 0,
	BLEND_Masked = 1,
	BLEND_Translucent = 2,
	BLEND_Additive = 3,
	BLEND_Modulate = 4,
	BLEND_AlphaComposite = 5,
	BLEND_AlphaHoldout = 6,
	BLEND_TranslucentColoredTransmittance = 7,
	BLEND_MAX = 8,
	// Names the engine gives the same modes in newer shading models.
	BLEND_TranslucentGreyTransmittance = BLEND_Translucent,
	BLEND_ColoredTransmittanceOnly = BLEND_Modulate,
};
// The reflected enum, as the generated code declares it for a UENUM of this module.
template <>
ENGINE_API UEnum* StaticEnum<EBlendMode>();
