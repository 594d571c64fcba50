#pragma once

#include "CoreMinimal.h"
#include "Engine/StreamableRenderAsset.h"

// A mesh that does not deform.
class ENGINE_API UStaticMesh : public UStreamableRenderAsset
{
	STANDIN_DECLARE_CLASS(UStaticMesh, UStreamableRenderAsset, ENGINE_API)
};
