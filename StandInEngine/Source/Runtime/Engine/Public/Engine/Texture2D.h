#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "PixelFormat.h"
#include "StandIn/AssetContentSeam.h"

// A two-dimensional texture asset.
class ENGINE_API UTexture2D : public UTexture
{
	STANDIN_DECLARE_CLASS(UTexture2D, UTexture, ENGINE_API)

public:
	int32 GetSizeX() const;
	int32 GetSizeY() const;
	int32 GetNumMips() const;
	EPixelFormat GetPixelFormat(uint32 LayerIndex = 0u) const;

	// The built data; in the editor, data still being built is waited for. Without a renderer it
	// is empty, never null.
	FTexturePlatformData* GetPlatformData();
	const FTexturePlatformData* GetPlatformData() const;

	// Not exported, as in the engine: call it through the vtable. False while the texture is
	// still compiling and without a renderer, whatever its settings.
	STANDIN_NOT_EXPORTED virtual bool IsCurrentlyVirtualTextured() const override;

	// Adds the bytes the texture reports for the measure's mode. Not exported, as in the engine: a
	// call through the vtable links, a qualified one from another module does not.
	STANDIN_NOT_EXPORTED virtual void GetResourceSizeEx(FResourceSizeEx& CumulativeResourceSize) override;

#if WITH_EDITOR
	// Not exported, as in the engine: call it through the vtable.
	STANDIN_NOT_EXPORTED virtual bool IsDefaultTexture() const override;
#endif

private:
	friend struct StandIn::FAssetContentSeam;

#if WITH_EDITOR
	STANDIN_NOT_EXPORTED virtual void StandInPostCompilation() override;
#endif
	STANDIN_NOT_EXPORTED virtual int32 StandInCachedLODBias() const override;

	// The platform data the build state shows: empty, the placeholder's, or the texture's own.
	void StandInUpdatePlatformData();
	// Where a built texture's resource is linked to streaming: a virtual texture's resource is not
	// a streamable one, so it never gets a slot.
	int32 StandInStreamingIndexOnceBuilt() const;

	// What the project's content says the engine would read from the platform data and render
	// resource once the texture is compiled; set by the loader only.
	StandIn::FTexture2DContent StandInContent;
	StandIn::ETextureBuildState StandInBuildState = StandIn::ETextureBuildState::Compiled;
	FTexturePlatformData StandInPlatformData;

	// How many times GetResourceSizeEx measured the texture, Exclusive first.
	int32 StandInMeasureCounts[2] = {0, 0};
};
