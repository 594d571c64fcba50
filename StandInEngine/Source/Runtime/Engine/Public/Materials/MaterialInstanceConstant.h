#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInstance.h"

// A material instance whose parameters are set in the editor, not at run time.
class ENGINE_API UMaterialInstanceConstant : public UMaterialInstance
{
	STANDIN_DECLARE_CLASS(UMaterialInstanceConstant, UMaterialInstance, ENGINE_API)
};
