#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "Engine/StreamableRenderAsset.h"
#include "Engine/TextureDefines.h"

// Any texture asset.
class ENGINE_API UTexture : public UStreamableRenderAsset
{
	STANDIN_DECLARE_CLASS(UTexture, UStreamableRenderAsset, ENGINE_API)

public:
	TEnumAsByte<enum TextureGroup> LODGroup = TEXTUREGROUP_World;

	// The group's identifier, as TEXTUREGROUP_World; TEXTUREGROUP_World for a value that names no group.
	static const TCHAR* GetTextureGroupString(TextureGroup InGroup);

	// How many mips a streaming texture keeps resident at least ([TextureStreaming]
	// MinTextureResidentMipCount, 7 by default): one with no more has nothing to stream.
	static FORCEINLINE int32 GetStaticMinTextureResidentMipCount() { return GMinTextureResidentMipCount; }

	// Whether the texture's settings let it stream at all. The engine does not export it, and the
	// stand-in never defines it: it is declared only so that a call shows the engine's link error.
	STANDIN_NOT_EXPORTED bool IsPossibleToStream() const;

protected:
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
};
