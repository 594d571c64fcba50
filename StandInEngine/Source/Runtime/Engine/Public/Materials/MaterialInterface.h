#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

// Anything a mesh can be drawn with: a material or an instance of one.
class ENGINE_API UMaterialInterface : public UObject
{
	STANDIN_DECLARE_CLASS(UMaterialInterface, UObject, ENGINE_API)

public:
	virtual bool IsTwoSided() const;
	virtual EBlendMode GetBlendMode() const;
};
