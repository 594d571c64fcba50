#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"

namespace StandIn
{
	struct FAssetContentSeam;
}

// A material with some of its parameters and base properties overridden.
class ENGINE_API UMaterialInstance : public UMaterialInterface
{
	STANDIN_DECLARE_CLASS(UMaterialInstance, UMaterialInterface, ENGINE_API)

public:
	virtual bool IsTwoSided() const override;
	virtual EBlendMode GetBlendMode() const override;

private:
	friend struct StandIn::FAssetContentSeam;

	// What the instance's parent and base property overrides would resolve to; set by the loader.
	bool bStandInTwoSided = false;
	EBlendMode StandInBlendMode = BLEND_Opaque;
};
