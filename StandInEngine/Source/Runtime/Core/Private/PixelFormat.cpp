/*
 * Maps pixel formats to their identifier text and back, and computes how many bytes an image or
 * mip chain takes in a format. PixelFormatNames lists the enum's names in declaration order, so a
 * value is also its index into that array. GPixelFormats holds each format's block sizes and bytes
 * per block, which Get2DImageSizeInBytes and Get2DTextureSizeInBytes use to round images up to
 * whole blocks. GetPixelFormatString and GetPixelFormatFromString both read the same name array,
 * so a name returned by one is found by the other.
 */
#include "PixelFormat.h"

#include "Misc/AssertionMacros.h"
#include "Misc/CString.h"

namespace
{
	// Identifiers indexed by value; every format the enum declares.
	const TCHAR* const PixelFormatNames[] = {
	    TEXT("PF_Unknown"),
	    TEXT("PF_A32B32G32R32F"),
	    TEXT("PF_B8G8R8A8"),
	    TEXT("PF_G8"),
	    TEXT("PF_G16"),
	    TEXT("PF_DXT1"),
	    TEXT("PF_DXT3"),
	    TEXT("PF_DXT5"),
	    TEXT("PF_UYVY"),
	    TEXT("PF_FloatRGB"),
	    TEXT("PF_FloatRGBA"),
	    TEXT("PF_DepthStencil"),
	    TEXT("PF_ShadowDepth"),
	    TEXT("PF_R32_FLOAT"),
	    TEXT("PF_G16R16"),
	    TEXT("PF_G16R16F"),
	    TEXT("PF_G16R16F_FILTER"),
	    TEXT("PF_G32R32F"),
	    TEXT("PF_A2B10G10R10"),
	    TEXT("PF_A16B16G16R16"),
	    TEXT("PF_D24"),
	    TEXT("PF_R16F"),
	    TEXT("PF_R16F_FILTER"),
	    TEXT("PF_BC5"),
	    TEXT("PF_V8U8"),
	    TEXT("PF_A1"),
	    TEXT("PF_FloatR11G11B10"),
	    TEXT("PF_A8"),
	    TEXT("PF_R32_UINT"),
	    TEXT("PF_R32_SINT"),
	    TEXT("PF_PVRTC2"),
	    TEXT("PF_PVRTC4"),
	    TEXT("PF_R16_UINT"),
	    TEXT("PF_R16_SINT"),
	    TEXT("PF_R16G16B16A16_UINT"),
	    TEXT("PF_R16G16B16A16_SINT"),
	    TEXT("PF_R5G6B5_UNORM"),
	    TEXT("PF_R8G8B8A8"),
	    TEXT("PF_A8R8G8B8"),
	    TEXT("PF_BC4"),
	    TEXT("PF_R8G8"),
	    TEXT("PF_ATC_RGB"),
	    TEXT("PF_ATC_RGBA_E"),
	    TEXT("PF_ATC_RGBA_I"),
	    TEXT("PF_X24_G8"),
	    TEXT("PF_ETC1"),
	    TEXT("PF_ETC2_RGB"),
	    TEXT("PF_ETC2_RGBA"),
	    TEXT("PF_R32G32B32A32_UINT"),
	    TEXT("PF_R16G16_UINT"),
	    TEXT("PF_ASTC_4x4"),
	    TEXT("PF_ASTC_6x6"),
	    TEXT("PF_ASTC_8x8"),
	    TEXT("PF_ASTC_10x10"),
	    TEXT("PF_ASTC_12x12"),
	    TEXT("PF_BC6H"),
	    TEXT("PF_BC7"),
	    TEXT("PF_R8_UINT"),
	    TEXT("PF_L8"),
	    TEXT("PF_XGXR8"),
	    TEXT("PF_R8G8B8A8_UINT"),
	    TEXT("PF_R8G8B8A8_SNORM"),
	    TEXT("PF_R16G16B16A16_UNORM"),
	    TEXT("PF_R16G16B16A16_SNORM"),
	    TEXT("PF_PLATFORM_HDR_0"),
	    TEXT("PF_PLATFORM_HDR_1"),
	    TEXT("PF_PLATFORM_HDR_2"),
	    TEXT("PF_NV12"),
	    TEXT("PF_R32G32_UINT"),
	    TEXT("PF_ETC2_R11_EAC"),
	    TEXT("PF_ETC2_RG11_EAC"),
	    TEXT("PF_R8"),
	    TEXT("PF_B5G5R5A1_UNORM"),
	};
	// The count is derived from the array itself, so the static_assert below compares the real
	// number of entries with PF_MAX.
	constexpr int32 NumPixelFormatNames = (int32)(sizeof(PixelFormatNames) / sizeof(PixelFormatNames[0]));
	// Adding a format to the enum without adding its name here, or the reverse, stops the build.
	// This keeps lookups by value aligned, though it does not check that the names are in the
	// right order.
	static_assert(NumPixelFormatNames == PF_MAX, "every format the enum declares has its identifier");
} // namespace

const TCHAR* GetPixelFormatString(EPixelFormat InPixelFormat)
{
	const int32 Index = (int32)InPixelFormat;
	// Values at or past the array's end come back as "PF_Unknown" instead of reading beyond the
	// array.
	return Index < NumPixelFormatNames ? PixelFormatNames[Index] : PixelFormatNames[PF_Unknown];
}

// The engine's static table for the formats the stand-in knows: name, block width, height and
// depth in pixels, bytes a block, components, and whether the format is supported before an RHI
// says otherwise. Seven names keep their PF_ prefix and the 16-bit UNORM/SNORM formats reuse the
// UINT/SINT names, as in the engine.
FPixelFormatInfo GPixelFormats[PF_MAX] = {
    {TEXT("unknown"), PF_Unknown, 0, 0, 0, 0, 0, 0},
    {TEXT("A32B32G32R32F"), PF_A32B32G32R32F, 1, 1, 1, 16, 4, 1},
    {TEXT("B8G8R8A8"), PF_B8G8R8A8, 1, 1, 1, 4, 4, 1},
    {TEXT("G8"), PF_G8, 1, 1, 1, 1, 1, 1},
    {TEXT("G16"), PF_G16, 1, 1, 1, 2, 1, 1},
    {TEXT("DXT1"), PF_DXT1, 4, 4, 1, 8, 3, 1},
    {TEXT("DXT3"), PF_DXT3, 4, 4, 1, 16, 4, 1},
    {TEXT("DXT5"), PF_DXT5, 4, 4, 1, 16, 4, 1},
    {TEXT("UYVY"), PF_UYVY, 2, 1, 1, 4, 4, 0},
    {TEXT("FloatRGB"), PF_FloatRGB, 1, 1, 1, 4, 3, 1},
    {TEXT("FloatRGBA"), PF_FloatRGBA, 1, 1, 1, 8, 4, 1},
    {TEXT("DepthStencil"), PF_DepthStencil, 1, 1, 1, 4, 1, 0},
    {TEXT("ShadowDepth"), PF_ShadowDepth, 1, 1, 1, 4, 1, 0},
    {TEXT("R32_FLOAT"), PF_R32_FLOAT, 1, 1, 1, 4, 1, 1},
    {TEXT("G16R16"), PF_G16R16, 1, 1, 1, 4, 2, 1},
    {TEXT("G16R16F"), PF_G16R16F, 1, 1, 1, 4, 2, 1},
    {TEXT("G16R16F_FILTER"), PF_G16R16F_FILTER, 1, 1, 1, 4, 2, 1},
    {TEXT("G32R32F"), PF_G32R32F, 1, 1, 1, 8, 2, 1},
    {TEXT("A2B10G10R10"), PF_A2B10G10R10, 1, 1, 1, 4, 4, 1},
    {TEXT("A16B16G16R16"), PF_A16B16G16R16, 1, 1, 1, 8, 4, 1},
    {TEXT("D24"), PF_D24, 1, 1, 1, 4, 1, 1},
    {TEXT("PF_R16F"), PF_R16F, 1, 1, 1, 2, 1, 1},
    {TEXT("PF_R16F_FILTER"), PF_R16F_FILTER, 1, 1, 1, 2, 1, 1},
    {TEXT("BC5"), PF_BC5, 4, 4, 1, 16, 2, 1},
    {TEXT("V8U8"), PF_V8U8, 1, 1, 1, 2, 2, 1},
    {TEXT("A1"), PF_A1, 1, 1, 1, 1, 1, 0},
    {TEXT("FloatR11G11B10"), PF_FloatR11G11B10, 1, 1, 1, 4, 3, 0},
    {TEXT("A8"), PF_A8, 1, 1, 1, 1, 1, 1},
    {TEXT("R32_UINT"), PF_R32_UINT, 1, 1, 1, 4, 1, 1},
    {TEXT("R32_SINT"), PF_R32_SINT, 1, 1, 1, 4, 1, 1},
    {TEXT("PVRTC2"), PF_PVRTC2, 8, 4, 1, 8, 4, 0},
    {TEXT("PVRTC4"), PF_PVRTC4, 4, 4, 1, 8, 4, 0},
    {TEXT("R16_UINT"), PF_R16_UINT, 1, 1, 1, 2, 1, 1},
    {TEXT("R16_SINT"), PF_R16_SINT, 1, 1, 1, 2, 1, 1},
    {TEXT("R16G16B16A16_UINT"), PF_R16G16B16A16_UINT, 1, 1, 1, 8, 4, 1},
    {TEXT("R16G16B16A16_SINT"), PF_R16G16B16A16_SINT, 1, 1, 1, 8, 4, 1},
    {TEXT("R5G6B5_UNORM"), PF_R5G6B5_UNORM, 1, 1, 1, 2, 3, 0},
    {TEXT("R8G8B8A8"), PF_R8G8B8A8, 1, 1, 1, 4, 4, 1},
    {TEXT("A8R8G8B8"), PF_A8R8G8B8, 1, 1, 1, 4, 4, 1},
    {TEXT("BC4"), PF_BC4, 4, 4, 1, 8, 1, 1},
    {TEXT("R8G8"), PF_R8G8, 1, 1, 1, 2, 2, 1},
    {TEXT("ATC_RGB"), PF_ATC_RGB, 4, 4, 1, 8, 3, 0},
    {TEXT("ATC_RGBA_E"), PF_ATC_RGBA_E, 4, 4, 1, 16, 4, 0},
    {TEXT("ATC_RGBA_I"), PF_ATC_RGBA_I, 4, 4, 1, 16, 4, 0},
    {TEXT("X24_G8"), PF_X24_G8, 1, 1, 1, 1, 1, 0},
    {TEXT("ETC1"), PF_ETC1, 4, 4, 1, 8, 3, 0},
    {TEXT("ETC2_RGB"), PF_ETC2_RGB, 4, 4, 1, 8, 3, 0},
    {TEXT("ETC2_RGBA"), PF_ETC2_RGBA, 4, 4, 1, 16, 4, 0},
    {TEXT("PF_R32G32B32A32_UINT"), PF_R32G32B32A32_UINT, 1, 1, 1, 16, 4, 1},
    {TEXT("PF_R16G16_UINT"), PF_R16G16_UINT, 1, 1, 1, 4, 2, 1},
    {TEXT("ASTC_4x4"), PF_ASTC_4x4, 4, 4, 1, 16, 4, 0},
    {TEXT("ASTC_6x6"), PF_ASTC_6x6, 6, 6, 1, 16, 4, 0},
    {TEXT("ASTC_8x8"), PF_ASTC_8x8, 8, 8, 1, 16, 4, 0},
    {TEXT("ASTC_10x10"), PF_ASTC_10x10, 10, 10, 1, 16, 4, 0},
    {TEXT("ASTC_12x12"), PF_ASTC_12x12, 12, 12, 1, 16, 4, 0},
    {TEXT("BC6H"), PF_BC6H, 4, 4, 1, 16, 3, 1},
    {TEXT("BC7"), PF_BC7, 4, 4, 1, 16, 4, 1},
    {TEXT("R8_UINT"), PF_R8_UINT, 1, 1, 1, 1, 1, 1},
    {TEXT("L8"), PF_L8, 1, 1, 1, 1, 1, 0},
    {TEXT("XGXR8"), PF_XGXR8, 1, 1, 1, 4, 4, 1},
    {TEXT("R8G8B8A8_UINT"), PF_R8G8B8A8_UINT, 1, 1, 1, 4, 4, 1},
    {TEXT("R8G8B8A8_SNORM"), PF_R8G8B8A8_SNORM, 1, 1, 1, 4, 4, 1},
    {TEXT("R16G16B16A16_UINT"), PF_R16G16B16A16_UNORM, 1, 1, 1, 8, 4, 1},
    {TEXT("R16G16B16A16_SINT"), PF_R16G16B16A16_SNORM, 1, 1, 1, 8, 4, 1},
    {TEXT("PLATFORM_HDR_0"), PF_PLATFORM_HDR_0, 0, 0, 0, 0, 0, 0},
    {TEXT("PLATFORM_HDR_1"), PF_PLATFORM_HDR_1, 0, 0, 0, 0, 0, 0},
    {TEXT("PLATFORM_HDR_2"), PF_PLATFORM_HDR_2, 0, 0, 0, 0, 0, 0},
    {TEXT("NV12"), PF_NV12, 1, 1, 1, 1, 2, 0},
    {TEXT("PF_R32G32_UINT"), PF_R32G32_UINT, 1, 1, 1, 8, 2, 1},
    {TEXT("PF_ETC2_R11_EAC"), PF_ETC2_R11_EAC, 4, 4, 1, 8, 1, 0},
    {TEXT("PF_ETC2_RG11_EAC"), PF_ETC2_RG11_EAC, 4, 4, 1, 16, 2, 0},
    {TEXT("R8"), PF_R8, 1, 1, 1, 1, 1, 1},
    {TEXT("B5G5R5A1_UNORM"), PF_B5G5R5A1_UNORM, 1, 1, 1, 2, 4, 0},
};

uint64 FPixelFormatInfo::Get2DImageSizeInBytes(uint32 InWidth, uint32 InHeight) const
{
	// Formats with a zero block size, such as PF_Unknown and the PLATFORM_HDR entries, report 0
	// bytes; this check also keeps the divisions below from dividing by zero.
	if (BlockSizeX <= 0 || BlockSizeY <= 0)
	{
		return 0;
	}
	// Sizes are rounded up to whole blocks. DXT1 has 4x4 blocks of 8 bytes, so a 10x6 image needs
	// (10+3)/4 = 3 by (6+3)/4 = 2 blocks, which is 48 bytes.
	const uint64 BlocksX = ((uint64)InWidth + (uint64)BlockSizeX - 1) / (uint64)BlockSizeX;
	const uint64 BlocksY = ((uint64)InHeight + (uint64)BlockSizeY - 1) / (uint64)BlockSizeY;
	// The product is computed in 64 bits so it cannot wrap. A 65535 by 65535 image of
	// A32B32G32R32F takes 68,717,379,600 bytes, far beyond 32 bits.
	return BlocksX * BlocksY * (uint64)BlockBytes;
}

uint64 FPixelFormatInfo::Get2DTextureSizeInBytes(uint32 InWidth, uint32 InHeight, uint32 InMipCount) const
{
	uint64 Bytes = 0;
	// InMipCount 0 gives 0. The count is not capped at the real chain length, so each mip
	// requested past 1x1 adds another smallest image.
	for (uint32 MipIndex = 0; MipIndex < InMipCount; ++MipIndex)
	{
		// A shift past the width's bits leaves 1, as the smallest mip does.
		const uint32 MipWidth = MipIndex < 32 ? InWidth >> MipIndex : 0;
		const uint32 MipHeight = MipIndex < 32 ? InHeight >> MipIndex : 0;
		// Each mip's sides are halved with the remainder dropped, clamped to 1, then rounded up to
		// blocks. For a 16x8 DXT1 texture with 5 mips, this gives 64 + 16 + 8 + 8 + 8 = 104 bytes.
		Bytes += Get2DImageSizeInBytes(MipWidth > 1 ? MipWidth : 1, MipHeight > 1 ? MipHeight : 1);
	}
	return Bytes;
}

EPixelFormat GetPixelFormatFromString(const TCHAR* InPixelFormatStr)
{
	// A null string fails the assertion rather than being treated as an unknown name.
	check(InPixelFormatStr != nullptr);
	for (int32 Index = 0; Index < NumPixelFormatNames; ++Index)
	{
		// Names are compared without regard to case and must include the PF_ prefix, so "pf_dxt1"
		// finds PF_DXT1 but "DXT1" does not.
		if (FCString::Stricmp(PixelFormatNames[Index], InPixelFormatStr) == 0)
		{
			// The index can be cast straight to the enum because the names follow the enum's
			// order.
			return (EPixelFormat)Index;
		}
	}
	// An unmatched name gives PF_Unknown, the same result as the text "PF_Unknown" itself.
	return PF_Unknown;
}
