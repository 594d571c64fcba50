#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

namespace StandIn
{
	struct FAssetContentSeam;
}

// An asset whose mips or LODs the streamer can bring in and out of memory.
class ENGINE_API UStreamableRenderAsset : public UObject
{
	STANDIN_DECLARE_CLASS(UStreamableRenderAsset, UObject, ENGINE_API)

public:
	inline int32 GetStreamingIndex() const { return StreamingIndex; }

	// The mips the asset's LOD settings drop from the top; none unless a kind of asset says so.
	virtual int32 GetCachedLODBias() const { return 0; }

	// Set by the user ("Never Stream"): the asset stays wholly resident.
	uint8 NeverStream : 1 = 0;

protected:
	// The asset's slot in the streaming manager; INDEX_NONE when it is not streamed.
	int32 StreamingIndex = INDEX_NONE;

private:
	friend struct StandIn::FAssetContentSeam;
};
