#pragma once

#include "CoreMinimal.h"
#include "Materials/Material.h"

// The copy of a material the material editor compiles for its preview while the material is edited.
class UNREALED_API UPreviewMaterial : public UMaterial
{
	STANDIN_DECLARE_CLASS(UPreviewMaterial, UMaterial, UNREALED_API)
};
