/*
 * Answers the two-sided and blend-mode queries for the material classes. The base interface
 * reports one-sided and opaque, a material reads its own fields, and a material instance reads the
 * values FAssetContentSeam::SetMaterialInstanceFlags stored.
 */
#include "Materials/Material.h"

#include "Materials/MaterialInstance.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialInterface.h"

STANDIN_IMPLEMENT_CLASS(UMaterialInterface, "MaterialInterface", "/Script/Engine", CLASS_Native | CLASS_Intrinsic | CLASS_Abstract)
STANDIN_IMPLEMENT_CLASS(UMaterial, "Material", "/Script/Engine", CLASS_Native | CLASS_Intrinsic)
STANDIN_IMPLEMENT_CLASS(UMaterialInstance, "MaterialInstance", "/Script/Engine", CLASS_Native | CLASS_Intrinsic | CLASS_Abstract)
STANDIN_IMPLEMENT_CLASS(UMaterialInstanceConstant, "MaterialInstanceConstant", "/Script/Engine", CLASS_Native | CLASS_Intrinsic)

bool UMaterialInterface::IsTwoSided() const
{
	return false;
}

EBlendMode UMaterialInterface::GetBlendMode() const
{
	return BLEND_Opaque;
}

bool UMaterial::IsTwoSided() const
{
	// Any nonzero value counts as two-sided.
	return TwoSided != 0;
}

EBlendMode UMaterial::GetBlendMode() const
{
	return BlendMode;
}

bool UMaterialInstance::IsTwoSided() const
{
	// Reports only what SetMaterialInstanceFlags last stored; nothing here derives it from a
	// parent material.
	return bStandInTwoSided;
}

EBlendMode UMaterialInstance::GetBlendMode() const
{
	return StandInBlendMode;
}
