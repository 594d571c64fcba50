// Core's pixel-format table: the engine's static values, and the sizes estimates read from it.
#include "PixelFormat.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
	std::string Utf8(const TCHAR* Text)
	{
		std::string Result;
		for (; *Text; ++Text)
		{
			Result += (char)*Text;
		}
		return Result;
	}
} // namespace

TEST(PixelFormats, EachEntryDescribesItsOwnFormatAndHasAName)
{
	for (int32 Index = 0; Index < PF_MAX; ++Index)
	{
		EXPECT_EQ((int32)GPixelFormats[Index].UnrealFormat, Index);
		ASSERT_NE(GPixelFormats[Index].Name, nullptr) << Index;
	}
}

TEST(PixelFormats, EngineValuesOfTheFormatsTexturesUse)
{
	struct FCase
	{
		EPixelFormat Format;
		const char* Name;
		int32 BlockSizeX, BlockSizeY, BlockSizeZ, BlockBytes;
		bool bSupported;
	};
	const FCase Cases[] = {
	    {PF_Unknown, "unknown", 0, 0, 0, 0, false},
	    {PF_B8G8R8A8, "B8G8R8A8", 1, 1, 1, 4, true},
	    {PF_G8, "G8", 1, 1, 1, 1, true},
	    {PF_DXT1, "DXT1", 4, 4, 1, 8, true},
	    {PF_DXT5, "DXT5", 4, 4, 1, 16, true},
	    {PF_FloatRGBA, "FloatRGBA", 1, 1, 1, 8, true},
	    {PF_BC4, "BC4", 4, 4, 1, 8, true},
	    {PF_BC5, "BC5", 4, 4, 1, 16, true},
	    {PF_BC6H, "BC6H", 4, 4, 1, 16, true},
	    {PF_BC7, "BC7", 4, 4, 1, 16, true},
	    {PF_A32B32G32R32F, "A32B32G32R32F", 1, 1, 1, 16, true},
	    {PF_R16F, "PF_R16F", 1, 1, 1, 2, true},
	    {PF_FloatR11G11B10, "FloatR11G11B10", 1, 1, 1, 4, false},
	    {PF_PVRTC2, "PVRTC2", 8, 4, 1, 8, false},
	    {PF_ASTC_6x6, "ASTC_6x6", 6, 6, 1, 16, false},
	    {PF_ETC2_RG11_EAC, "PF_ETC2_RG11_EAC", 4, 4, 1, 16, false},
	    // Two 16-bit formats reuse the integer formats' names.
	    {PF_R16G16B16A16_UNORM, "R16G16B16A16_UINT", 1, 1, 1, 8, true},
	    {PF_R16G16B16A16_SNORM, "R16G16B16A16_SINT", 1, 1, 1, 8, true},
	    {PF_PLATFORM_HDR_0, "PLATFORM_HDR_0", 0, 0, 0, 0, false},
	};
	for (const FCase& Case : Cases)
	{
		const FPixelFormatInfo& Info = GPixelFormats[Case.Format];
		EXPECT_EQ(Utf8(Info.Name), Case.Name) << Case.Name;
		EXPECT_EQ(Info.BlockSizeX, Case.BlockSizeX) << Case.Name;
		EXPECT_EQ(Info.BlockSizeY, Case.BlockSizeY) << Case.Name;
		EXPECT_EQ(Info.BlockSizeZ, Case.BlockSizeZ) << Case.Name;
		EXPECT_EQ(Info.BlockBytes, Case.BlockBytes) << Case.Name;
		EXPECT_EQ((bool)Info.Supported, Case.bSupported) << Case.Name;
	}
}

TEST(PixelFormats, SizesRoundEachMipUpToWholeBlocks)
{
	struct FCase
	{
		EPixelFormat Format;
		uint32 Width, Height, MipCount;
		uint64 ImageBytes, TextureBytes;
	};
	const FCase Cases[] = {
	    // 256x256 DXT1, full chain: 64x64 blocks of 8 bytes, then each mip a quarter, the last
	    // three (2x2, 1x1 and the rest) one block each.
	    {PF_DXT1, 256, 256, 9, 32768, 32768 + 8192 + 2048 + 512 + 128 + 32 + 8 + 8 + 8},
	    // A size that is not a whole number of blocks rounds up: 5x3 is 2x1 blocks.
	    {PF_BC7, 5, 3, 1, 32, 32},
	    {PF_B8G8R8A8, 4, 2, 3, 32, 32 + 8 + 4},
	    // PVRTC2's blocks are 8 wide; the engine applies no two-block minimum here.
	    {PF_PVRTC2, 8, 4, 2, 8, 16},
	    // No mips, or a format without blocks, is nothing.
	    {PF_DXT5, 64, 64, 0, 4096, 0},
	    {PF_Unknown, 64, 64, 7, 0, 0},
	    {PF_PLATFORM_HDR_0, 64, 64, 1, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		const FPixelFormatInfo& Info = GPixelFormats[Case.Format];
		EXPECT_EQ(Info.Get2DImageSizeInBytes(Case.Width, Case.Height), Case.ImageBytes) << Utf8(Info.Name) << " " << Case.Width << "x" << Case.Height;
		EXPECT_EQ(Info.Get2DTextureSizeInBytes(Case.Width, Case.Height, Case.MipCount), Case.TextureBytes)
		    << Utf8(Info.Name) << " " << Case.Width << "x" << Case.Height << " mips " << Case.MipCount;
	}
}

TEST(PixelFormats, SizesAreSixtyFourBitSoLargeTexturesDoNotWrap)
{
	// 16384^2 at 16 bytes a pixel is exactly 4 GiB, which a 32-bit product would wrap to 0.
	EXPECT_EQ(GPixelFormats[PF_A32B32G32R32F].Get2DImageSizeInBytes(16384, 16384), 4294967296ull);
}
