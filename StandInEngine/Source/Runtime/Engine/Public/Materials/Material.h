/*
 * Declares UMaterial, which keeps its blend mode and its two-sidedness as fields of its own and
 * overrides the material interface's getters for both.
 */
#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "Materials/MaterialInterface.h"

// A material graph compiled into shaders.
class ENGINE_API UMaterial : public UMaterialInterface
{
	STANDIN_DECLARE_CLASS(UMaterial, UMaterialInterface, ENGINE_API)

public:
	virtual bool IsTwoSided() const override;
	virtual EBlendMode GetBlendMode() const override;

	TEnumAsByte<enum EBlendMode> BlendMode = BLEND_Opaque;
	uint8 TwoSided : 1 = 0;
};
