#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "Engine/StreamableRenderAsset.h"
#include "Engine/TextureDefines.h"
#include "PixelFormat.h"

class UTexture2D;

// A texture's built pixel data: its mips, or for a virtual texture its tiles.
struct FTexturePlatformData
{
	// Bytes of the pixel data from that mip down, without headers or alignment: for a virtual
	// texture its tiles' payload, otherwise the block-exact sum of its mips.
	ENGINE_API int64 GetPayloadSize(int32 MipBias) const;

private:
	friend class UTexture2D;

	// Empty, as the engine installs it when nothing can render: no size, PF_Unknown, no mips.
	int32 StandInSizeX = 0;
	int32 StandInSizeY = 0;
	EPixelFormat StandInPixelFormat = PF_Unknown;
	int32 StandInNumMips = 0;
	bool bStandInVirtual = false;
	// A virtual texture's payload at StandInPayloadMipBias as its record gives it; -1 for none.
	int64 StandInVirtualPayloadBytes = -1;
	int32 StandInPayloadMipBias = 0;
};

// Any texture asset.
class ENGINE_API UTexture : public UStreamableRenderAsset
{
	STANDIN_DECLARE_CLASS(UTexture, UStreamableRenderAsset, ENGINE_API)

public:
	TEnumAsByte<enum TextureGroup> LODGroup = TEXTUREGROUP_World;

	// Whether the texture is built as a virtual texture and is one now; never in the base class.
	virtual bool IsCurrentlyVirtualTextured() const { return false; }

	// The mips the texture's LOD settings drop from the top for the running platform.
	virtual int32 GetCachedLODBias() const override { return StandInCachedLODBias(); }

	// The group's identifier, as TEXTUREGROUP_World; TEXTUREGROUP_World for a value that names no group.
	static const TCHAR* GetTextureGroupString(TextureGroup InGroup);

	// How many mips a streaming texture keeps resident at least ([TextureStreaming]
	// MinTextureResidentMipCount, 7 by default): one with no more has nothing to stream.
	static FORCEINLINE int32 GetStaticMinTextureResidentMipCount() { return GMinTextureResidentMipCount; }

	// Whether the texture's settings let it stream at all. The engine does not export it, and the
	// stand-in never defines it: it is declared only so that a call shows the engine's link error.
	STANDIN_NOT_EXPORTED bool IsPossibleToStream() const;

protected:
	// [TextureStreaming] MinTextureResidentMipCount, 7 by default.
	static ENGINE_API int32 GMinTextureResidentMipCount;

public:
#if WITH_EDITOR
	// True while a placeholder stands in for the texture because its platform data is still
	// being built: what is read of it then is the placeholder's.
	virtual bool IsDefaultTexture() const;

	// Finishes the texture's compilation, if it is still compiling, so that what is read of it
	// next is its own; afterwards it is no longer a default texture.
	virtual void BlockOnAnyAsyncBuild();

private:
	// What the compiling manager does when a texture's build is done: the texture's own resource
	// replaces the placeholder. Only compiling textures are registered with it.
	virtual void StandInPostCompilation()
	{
	}
#endif

private:
	// What the engine works out from the LOD settings and the built size; the kinds of texture
	// the stand-in builds give their own.
	virtual int32 StandInCachedLODBias() const
	{
		return 0;
	}
};
