#include "PixelFormat.h"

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
	constexpr int32 NumPixelFormatNames = (int32)(sizeof(PixelFormatNames) / sizeof(PixelFormatNames[0]));
} // namespace

const TCHAR* GetPixelFormatString(EPixelFormat InPixelFormat)
{
	const int32 Index = (int32)InPixelFormat;
	return Index < NumPixelFormatNames ? PixelFormatNames[Index] : PixelFormatNames[PF_Unknown];
}

EPixelFormat GetPixelFormatFromString(const TCHAR* InPixelFormatStr)
{
	if (InPixelFormatStr)
	{
		for (int32 Index = 0; Index < NumPixelFormatNames; ++Index)
		{
			if (FCString::Stricmp(PixelFormatNames[Index], InPixelFormatStr) == 0)
			{
				return (EPixelFormat)Index;
			}
		}
	}
	return PF_Unknown;
}
