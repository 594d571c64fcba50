#include "BenchmarkContent.h"

#include "Engine/EngineTypes.h"
#include "Engine/TextureDefines.h"
#include "PixelFormat.h"
#include "StandIn/ProjectContent.h"

#include <cstdio>
#include <malloc.h>

namespace KestraneQORINBench
{
	namespace
	{
		// A texture shape: size, format and bytes per pixel of its top mip, in quarter bytes.
		struct FTextureShape
		{
			int32 SizeX;
			int32 SizeY;
			EPixelFormat Format;
			int32 QuarterBytesPerPixel;
		};

		// Every shape here comes to 1 MB or more with its mip chain, and to exactly 1 MB or more
		// without it, so a texture measured either way stays at the threshold.
		const FTextureShape ShapesAtThreshold[] = {
		    {1024, 1024, PF_BC7, 4}, {2048, 2048, PF_DXT5, 4}, {4096, 4096, PF_DXT1, 2}, {2048, 1024, PF_BC5, 4}, {512, 512, PF_B8G8R8A8, 16}, {8192, 8192, PF_DXT1, 2},
		};

		// Every shape here stays under 1 MB with its mip chain.
		const FTextureShape ShapesBelowThreshold[] = {
		    {256, 256, PF_BC7, 4}, {512, 512, PF_DXT1, 2}, {1024, 1024, PF_DXT1, 2}, {512, 512, PF_BC5, 4}, {128, 128, PF_B8G8R8A8, 16}, {1024, 512, PF_G8, 4},
		};

		const char* const Folders[] = {"Environment/Rocks/Textures", "Environment/Foliage/Textures", "Characters/Hero/Textures",
		                               "Props/Crates/Textures",      "Vehicles/Truck/Textures",      "VFX/Textures"};
		const char* const Words[] = {"Rock", "Cliff", "Moss", "Bark", "Leaf", "Brick", "Metal", "Wood", "Crate", "Hero", "Armor", "Cloth", "Truck", "Glass", "Smoke", "Spark"};

		// A well-mixed hash of the index, so every property varies independently of the others.
		uint64 Mix(uint64 Value)
		{
			Value += 0x9e3779b97f4a7c15ull;
			Value = (Value ^ (Value >> 30)) * 0xbf58476d1ce4e5b9ull;
			Value = (Value ^ (Value >> 27)) * 0x94d049bb133111ebull;
			return Value ^ (Value >> 31);
		}

		// "/Game/Props/Crates/Textures/T_Crate_0001234.T_Crate_0001234", as long as paths of a
		// real project; a few words are spelled as artists type them, outside ASCII.
		std::u16string MakeObjectPath(int64 Index)
		{
			const uint64 Hash = Mix((uint64)Index);
			const bool bUnusual = Hash % 500 == 0;
			const char* const Root = (Hash >> 8) % 10 == 0 ? "/Engine" : "/Game";
			const char* const Folder = Folders[(Hash >> 16) % (sizeof(Folders) / sizeof(Folders[0]))];
			const char* const Word = bUnusual ? "Caf\xc3\xa9" : Words[(Hash >> 24) % (sizeof(Words) / sizeof(Words[0]))];
			char Name[64];
			std::snprintf(Name, sizeof(Name), "T_%s_%07lld", Word, (long long)Index);
			char Path[256];
			const int Length = std::snprintf(Path, sizeof(Path), "%s/%s/%s.%s", Root, Folder, Name, Name);
			std::u16string Result;
			Result.reserve((size_t)Length);
			for (int At = 0; At < Length; ++At)
			{
				const uint8 Byte = (uint8)Path[At];
				if (Byte == 0xc3)
				{
					// The only non-ASCII letter used, é, is two bytes in UTF-8.
					Result.push_back((char16_t)(((Byte & 0x1f) << 6) | ((uint8)Path[++At] & 0x3f)));
				}
				else
				{
					Result.push_back((char16_t)Byte);
				}
			}
			return Result;
		}

		struct FContentKey
		{
			EContentKind Kind = EContentKind::Textures;
			int64 NumRecords = -1;
			int32 PercentAtThreshold = 0;

			bool operator==(const FContentKey&) const = default;
		};

		FContentKey& CurrentContent()
		{
			static FContentKey Key;
			return Key;
		}
	} // namespace

	FTextureDesc MakeTexture(int64 Index, int32 PercentAtThreshold)
	{
		const uint64 Hash = Mix((uint64)Index ^ 0x5bd1e995ull);
		const bool bAtThreshold = (int32)(Index % 100) < PercentAtThreshold;
		const FTextureShape* const Shapes = bAtThreshold ? ShapesAtThreshold : ShapesBelowThreshold;
		const FTextureShape& Shape = Shapes[Hash % 6];

		FTextureDesc Desc;
		Desc.ObjectPath = MakeObjectPath(Index);
		Desc.SizeX = Shape.SizeX;
		Desc.SizeY = Shape.SizeY;
		Desc.PixelFormat = (uint8)Shape.Format;
		const int64 TopMipBytes = (int64)Shape.SizeX * Shape.SizeY * Shape.QuarterBytesPerPixel / 4;
		Desc.ExclusiveBytes = TopMipBytes;
		// One texture in a hundred has no render resource yet and so no estimate.
		Desc.EstimatedBytes = (Hash >> 8) % 100 == 0 ? 0 : TopMipBytes * 4 / 3;
		// Interface textures do not stream; about three quarters of the others do.
		const bool bUI = (Hash >> 16) % 100 < 8;
		Desc.LODGroup = bUI ? (uint8)TEXTUREGROUP_UI : (uint8)TEXTUREGROUP_World;
		Desc.StreamingIndex = (!bUI && (Hash >> 24) % 100 < 76) ? (int32)Index : INDEX_NONE;
		return Desc;
	}

	void UseContent(EContentKind Kind, int64 NumRecords, int32 PercentAtThreshold)
	{
		const FContentKey Wanted{Kind, NumRecords, Kind == EContentKind::Textures ? PercentAtThreshold : 0};
		if (CurrentContent() == Wanted)
		{
			return;
		}
		StandIn::FProjectContent::Reset();
		CurrentContent() = FContentKey();
		// Freed content goes back as whole free blocks, so what is built next is laid out much as
		// on a first build, whatever ran before.
		malloc_trim(0);

		StandIn::FAssetRecord Record;
		Record.PackageState = StandIn::EPackageState::Loaded;
		Record.ClassPath = Kind == EContentKind::Textures ? TEXT("/Script/Engine.Texture2D") : TEXT("/Script/Engine.Material");
		for (int64 Index = 0; Index < NumRecords; ++Index)
		{
			// Both kinds use the same paths, so switching content reuses the names and packages
			// the process already holds instead of piling up new ones.
			if (Kind == EContentKind::Textures)
			{
				const FTextureDesc Desc = MakeTexture(Index, PercentAtThreshold);
				Record.ObjectPath = FString(Desc.ObjectPath);
				Record.SizeX = Desc.SizeX;
				Record.SizeY = Desc.SizeY;
				Record.PixelFormat = Desc.PixelFormat;
				Record.StreamingIndex = Desc.StreamingIndex;
				Record.LODGroup = Desc.LODGroup;
				Record.EstimatedTotal = {(uint64)Desc.EstimatedBytes, 0, 0};
				Record.Exclusive = {(uint64)Desc.ExclusiveBytes, 0, 0};
			}
			else
			{
				const uint64 Hash = Mix((uint64)Index ^ 0x27d4eb2full);
				static const EBlendMode BlendModes[] = {BLEND_Opaque, BLEND_Opaque, BLEND_Opaque,      BLEND_Opaque,   BLEND_Opaque,
				                                        BLEND_Masked, BLEND_Masked, BLEND_Translucent, BLEND_Additive, BLEND_AlphaComposite};
				Record.ObjectPath = FString(MakeObjectPath(Index));
				Record.BlendMode = BlendModes[Hash % 10];
				Record.bTwoSided = (Hash >> 8) % 100 < 15;
			}
			StandIn::FProjectContent::AddAsset(Record);
		}
		CurrentContent() = Wanted;
	}

	void ResetContent()
	{
		StandIn::FProjectContent::Reset();
		CurrentContent() = FContentKey();
	}
} // namespace KestraneQORINBench
