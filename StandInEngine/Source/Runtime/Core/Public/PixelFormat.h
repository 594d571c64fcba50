#pragma once

#include "HAL/Platform.h"

// The formats a texture's pixels can be stored in; saved assets hold these numbers, so they never move.
enum EPixelFormat : uint8
{
	PF_Unknown = 0,
	PF_A32B32G32R32F = 1,
	PF_B8G8R8A8 = 2,
	PF_G8 = 3,
	PF_G16 = 4,
	PF_DXT1 = 5,
	PF_DXT3 = 6,
	PF_DXT5 = 7,
	PF_UYVY = 8,
	PF_FloatRGB = 9,
	PF_FloatRGBA = 10,
	PF_DepthStencil = 11,
	PF_ShadowDepth = 12,
	PF_R32_FLOAT = 13,
	PF_G16R16 = 14,
	PF_G16R16F = 15,
	PF_G16R16F_FILTER = 16,
	PF_G32R32F = 17,
	PF_A2B10G10R10 = 18,
	PF_A16B16G16R16 = 19,
	PF_D24 = 20,
	PF_R16F = 21,
	PF_R16F_FILTER = 22,
	PF_BC5 = 23,
	PF_V8U8 = 24,
	PF_A1 = 25,
	PF_FloatR11G11B10 = 26,
	PF_A8 = 27,
	PF_R32_UINT = 28,
	PF_R32_SINT = 29,
	PF_PVRTC2 = 30,
	PF_PVRTC4 = 31,
	PF_R16_UINT = 32,
	PF_R16_SINT = 33,
	PF_R16G16B16A16_UINT = 34,
	PF_R16G16B16A16_SINT = 35,
	PF_R5G6B5_UNORM = 36,
	PF_R8G8B8A8 = 37,
	PF_A8R8G8B8 = 38,
	PF_BC4 = 39,
	PF_R8G8 = 40,
	PF_ATC_RGB = 41,
	PF_ATC_RGBA_E = 42,
	PF_ATC_RGBA_I = 43,
	PF_X24_G8 = 44,
	PF_ETC1 = 45,
	PF_ETC2_RGB = 46,
	PF_ETC2_RGBA = 47,
	PF_R32G32B32A32_UINT = 48,
	PF_R16G16_UINT = 49,
	PF_ASTC_4x4 = 50,
	PF_ASTC_6x6 = 51,
	PF_ASTC_8x8 = 52,
	PF_ASTC_10x10 = 53,
	PF_ASTC_12x12 = 54,
	PF_BC6H = 55,
	PF_BC7 = 56,
	PF_R8_UINT = 57,
	PF_L8 = 58,
	PF_XGXR8 = 59,
	PF_R8G8B8A8_UINT = 60,
	PF_R8G8B8A8_SNORM = 61,
	PF_R16G16B16A16_UNORM = 62,
	PF_R16G16B16A16_SNORM = 63,
	PF_PLATFORM_HDR_0 = 64,
	PF_PLATFORM_HDR_1 = 65,
	PF_PLATFORM_HDR_2 = 66,
	PF_NV12 = 67,
	PF_R32G32_UINT = 68,
	PF_ETC2_R11_EAC = 69,
	PF_ETC2_RG11_EAC = 70,
	PF_R8 = 71,
	PF_B5G5R5A1_UNORM = 72,
	// One past the last format the stand-in knows. The engine has more (94 in 5.6, 93 in 5.5), so
	// code must never assume the count.
	PF_MAX = 73,
};

// The format's identifier, as PF_DXT1; PF_Unknown for a value that names no format. (Not the
// short name a format's info carries.)
CORE_API const TCHAR* GetPixelFormatString(EPixelFormat InPixelFormat);

// What a pixel format's storage is: its short name (the asset registry's Format tag) and the size
// of one block of pixels. The engine's RHI rewrites some entries when it starts; without one the
// static values below stay.
struct FPixelFormatInfo
{
	const TCHAR* Name;
	EPixelFormat UnrealFormat;
	int32 BlockSizeX;
	int32 BlockSizeY;
	int32 BlockSizeZ;
	int32 BlockBytes;
	int32 NumComponents;
	uint8 Supported : 1;

	// Bytes of one image: whole blocks across and down, times the block's bytes. 0 for a format
	// without blocks (PF_Unknown).
	CORE_API uint64 Get2DImageSizeInBytes(uint32 InWidth, uint32 InHeight) const;

	// Bytes of a mip chain from the given size down: each mip half the last (at least 1), rounded
	// up to whole blocks. No minimum block count and no check of the format.
	CORE_API uint64 Get2DTextureSizeInBytes(uint32 InWidth, uint32 InHeight, uint32 InMipCount) const;
};

extern CORE_API FPixelFormatInfo GPixelFormats[PF_MAX];

// The format whose identifier is the text, ignoring case ("PF_DXT1", "pf_dxt1"); PF_Unknown for
// any other text. It takes the identifier, not the short name a format's info carries ("DXT1"
// gives PF_Unknown). The text must not be null.
CORE_API EPixelFormat GetPixelFormatFromString(const TCHAR* InPixelFormatStr);
