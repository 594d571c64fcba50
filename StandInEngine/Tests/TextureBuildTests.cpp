// A texture's build in each of the engine's run-time modes: still compiling after its load until
// BlockOnAnyAsyncBuild, compiled at once, or without platform data when nothing can render; and
// linked to streaming only where a streaming manager exists.
#include "CoreMinimal.h"
#include "Engine/Texture2D.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "ProfilingDebugging/ResourceSize.h"
#include "StandIn/AssetContentSeam.h"
#include "StandIn/CommandLineReading.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <sstream>

namespace
{
	// What the audit reads of a texture.
	struct FObserved
	{
		// Width and height as the texture reports them; these change when the compile placeholder
		// gives way to the built data.
		int32 SizeX;
		int32 SizeY;
		EPixelFormat PixelFormat;
		// The same texture measured in two size modes: the 300 bytes of the object's own memory
		// appear only in the estimate, never in the exclusive figure.
		StandIn::FTextureResourceAmounts EstimatedTotal;
		StandIn::FTextureResourceAmounts Exclusive;
		// The texture's slot with the streaming manager; INDEX_NONE when it is not linked, as for
		// the placeholder, the empty texture and every texture under -NoTextureStreaming.
		int32 StreamingIndex;
		// Among the expected values below, true only for the compile placeholder; it tells a
		// still-compiling texture apart from a built one.
		bool bDefaultTexture;

		// Field-by-field equality so EXPECT_EQ can compare whole observations; the lambda compares
		// the resource amounts by their three byte counts.
		bool operator==(const FObserved& Other) const
		{
			const auto Same = [](const StandIn::FTextureResourceAmounts& A, const StandIn::FTextureResourceAmounts& B)
			{ return A.DedicatedVideo == B.DedicatedVideo && A.DedicatedSystem == B.DedicatedSystem && A.Unknown == B.Unknown; };
			return SizeX == Other.SizeX && SizeY == Other.SizeY && PixelFormat == Other.PixelFormat && Same(EstimatedTotal, Other.EstimatedTotal) &&
			       Same(Exclusive, Other.Exclusive) && StreamingIndex == Other.StreamingIndex && bDefaultTexture == Other.bDefaultTexture;
		}
	};

	// Googletest finds this overload by argument-dependent lookup and uses it to print both sides
	// of a failed EXPECT_EQ as one readable line.
	void PrintTo(const FObserved& Seen, std::ostream* Stream)
	{
		// Streamed rather than concatenated: GCC 12's optimiser warns falsely on "..." + std::string&&.
		const auto Amounts = [](const StandIn::FTextureResourceAmounts& A)
		{
			std::ostringstream Text;
			Text << "{" << A.DedicatedVideo << ", " << A.DedicatedSystem << ", " << A.Unknown << "}";
			return Text.str();
		};
		*Stream << Seen.SizeX << "x" << Seen.SizeY << " format " << int(Seen.PixelFormat) << " total " << Amounts(Seen.EstimatedTotal) << " exclusive " << Amounts(Seen.Exclusive)
		        << " slot " << Seen.StreamingIndex << (Seen.bDefaultTexture ? " default texture" : "");
	}

	// Fills a size record in the given mode from the texture and returns its video, system and
	// unknown byte counts.
	StandIn::FTextureResourceAmounts Measure(UTexture2D& Texture, EResourceSizeMode::Type Mode)
	{
		FResourceSizeEx Size(Mode);
		Texture.GetResourceSizeEx(Size);
		return {Size.GetDedicatedVideoMemoryBytes(), Size.GetDedicatedSystemMemoryBytes(), Size.GetUnknownMemoryBytes()};
	}

	// Takes every figure the audit reads in one call, so a case compares the whole state after
	// load, or after the build, in one expectation.
	FObserved Observe(UTexture2D& Texture)
	{
		return {Texture.GetSizeX(),
		        Texture.GetSizeY(),
		        Texture.GetPixelFormat(),
		        Measure(Texture, EResourceSizeMode::EstimatedTotal),
		        Measure(Texture, EResourceSizeMode::Exclusive),
		        Texture.GetStreamingIndex(),
		        Texture.IsDefaultTexture()};
	}

	// The record's own data; its estimate holds 300 bytes of the object's own memory.
	const StandIn::FTexture2DContent Content = {2048, 1024, PF_DXT5, {5592405, 300, 16}, {1398101, 0, 0}, 12};

	// What a built texture shows: exactly the record's content, streaming slot 12 included.
	const FObserved Own = {2048, 1024, PF_DXT5, {5592405, 300, 16}, {1398101, 0, 0}, 12, false};
	// As Own but not linked to streaming, which is what a build under -NoTextureStreaming leaves.
	const FObserved OwnNotStreaming = {2048, 1024, PF_DXT5, {5592405, 300, 16}, {1398101, 0, 0}, INDEX_NONE, false};
	// The compile placeholder: 32x32 BGRA8, 4 KiB of video memory, not linked to streaming.
	const FObserved Placeholder = {32, 32, PF_B8G8R8A8, {4096, 300, 0}, {4096, 0, 0}, INDEX_NONE, true};
	// No renderer: no platform data, only the object's own bytes in the estimate.
	const FObserved Empty = {0, 0, PF_Unknown, {0, 300, 0}, {0, 0, 0}, INDEX_NONE, false};

	class TextureBuild : public testing::Test
	{
	protected:
		// Restores an empty line with both commandlet flags false, so the next test starts as a
		// plain editor process.
		void TearDown() override { UseCommandLine(TEXT("")); }

		// The process as the launch code leaves it for that command line.
		static void UseCommandLine(const TCHAR* Line, bool bCommandlet = false, bool bAllowCommandletRendering = false)
		{
			FCommandLine::Set(Line);
			PRIVATE_GIsRunningCommandlet = bCommandlet;
			PRIVATE_GAllowCommandletRendering = bAllowCommandletRendering;
			// The engine keeps what it first read of the command line; without this reread a
			// switch such as -nullrhi set above would be ignored, as the CanEverRender test shows.
			StandIn::FCommandLineReading::RereadAll();
		}
	};
} // namespace

TEST_F(TextureBuild, EachModeGivesTheEnginesFiguresAfterTheLoadAndAfterTheBuildIsFinished)
{
	struct FCase
	{
		const char* Name;
		const TCHAR* CommandLine;
		bool bCommandlet;
		bool bAllowCommandletRendering;
		// Whether the load finishes the build itself instead of leaving it to
		// BlockOnAnyAsyncBuild; it changes only the after-load figures, e.g. Placeholder becomes
		// Own between the first two rows.
		bool bCompiledOnLoad;
		FObserved AfterLoad;
		FObserved AfterBlock;
	};
	// One row per launch mode. Switches match in any letter case, and a switch inside a quoted
	// value does not count.
	const FCase Cases[] = {
	    {"the editor compiles asynchronously", TEXT(""), false, false, false, Placeholder, Own},
	    {"compiled on load", TEXT(""), false, false, true, Own, Own},
	    {"async compilation off", TEXT("-asynctexturecompilation=off"), false, false, false, Own, Own},
	    {"async compilation 0", TEXT("-unattended -asynctexturecompilation=0"), false, false, false, Own, Own},
	    {"async compilation on", TEXT("-asynctexturecompilation=on"), false, false, false, Placeholder, Own},
	    {"async compilation paused, in any case", TEXT("-AsyncTextureCompilation=Paused"), false, false, false, Placeholder, Own},
	    {"no renderer with -nullrhi", TEXT("-unattended -nullrhi"), false, false, false, Empty, Empty},
	    {"-nullrhi in any case", TEXT("-NullRHI"), false, false, true, Empty, Empty},
	    {"-nullrhi inside quotes is no switch", TEXT("-ExecCmds=\"Quit -nullrhi\""), false, false, false, Placeholder, Own},
	    {"a commandlet has no renderer", TEXT("-run=Some"), true, false, false, Empty, Empty},
	    {"a commandlet allowed to render compiles", TEXT("-run=Some -AllowCommandletRendering"), true, true, false, Placeholder, Own},
	    {"-nullrhi wins over commandlet rendering", TEXT("-run=Some -AllowCommandletRendering -nullrhi"), true, true, false, Empty, Empty},
	    {"no streaming manager with -NoTextureStreaming", TEXT("-NoTextureStreaming"), false, false, false, Placeholder, OwnNotStreaming},
	    {"-NoTextureStreaming, compiled on load", TEXT("-notexturestreaming"), false, false, true, OwnNotStreaming, OwnNotStreaming},
	};
	for (const FCase& Case : Cases)
	{
		// Names the row in any failure message, since one test runs every row.
		SCOPED_TRACE(Case.Name);
		UseCommandLine(Case.CommandLine, Case.bCommandlet, Case.bAllowCommandletRendering);
		// A new texture for each row, so no build or streaming link carries over from the previous
		// one.
		std::unique_ptr<UTexture2D> Texture(NewObject<UTexture2D>());

		StandIn::FAssetContentSeam::LoadTexture2D(*Texture, Content, Case.bCompiledOnLoad);
		// Checked before blocking, the only point where an asynchronous build still shows the
		// placeholder.
		EXPECT_EQ(Observe(*Texture), Case.AfterLoad);

		// Waits for any pending build; with no renderer there is nothing to build and the texture
		// stays empty.
		Texture->BlockOnAnyAsyncBuild();
		EXPECT_EQ(Observe(*Texture), Case.AfterBlock);
		// Finishing a build that is finished changes nothing.
		Texture->BlockOnAnyAsyncBuild();
		EXPECT_EQ(Observe(*Texture), Case.AfterBlock);
	}
}

TEST_F(TextureBuild, CanEverRenderKeepsTheFirstReadingOfNullRhiButChecksCommandletModeEachTime)
{
	// A reread empty line, so the stored reading says a renderer exists.
	UseCommandLine(TEXT(""));
	EXPECT_TRUE(FApp::CanEverRender());

	// The line changes without a reread, so the stored reading of -nullrhi stays unset and
	// rendering is still possible.
	FCommandLine::Set(TEXT("-nullrhi"));
	EXPECT_TRUE(FApp::CanEverRender());
	// Commandlet mode is checked on each call: turning it on makes CanEverRender false, and
	// allowing commandlet rendering turns it back to true.
	PRIVATE_GIsRunningCommandlet = true;
	EXPECT_FALSE(FApp::CanEverRender());
	PRIVATE_GAllowCommandletRendering = true;
	EXPECT_TRUE(FApp::CanEverRender());

	// Only after the reread does -nullrhi count, and then it wins over the commandlet rendering
	// allowance still set above.
	StandIn::FCommandLineReading::RereadAll();
	EXPECT_FALSE(FApp::CanEverRender());
}

TEST(CommandLine, KeepsWhatTheEnginesBufferHolds)
{
	// Saved so the process's real command line is put back at the end.
	const FString Before = FCommandLine::Get();
	FString Long;
	// 16400 characters, more than the stored line holds.
	for (int32 Index = 0; Index < 16400; ++Index)
	{
		Long += TEXT("x");
	}

	// Setting an over-long line still reports success, but only 16383 characters are kept.
	EXPECT_TRUE(FCommandLine::Set(*Long));
	EXPECT_EQ(FString(FCommandLine::Get()).Len(), 16383);
	// A shorter line is kept exactly as given, leading space and quotes included.
	EXPECT_TRUE(FCommandLine::Set(TEXT(" -nullrhi -Json=\"a b\"")));
	EXPECT_EQ(FString(FCommandLine::Get()), FString(TEXT(" -nullrhi -Json=\"a b\"")));

	FCommandLine::Set(*Before);
}

namespace
{
	// What an audit reads of a texture that may be virtual.
	struct FVirtualObserved
	{
		bool bVirtual;
		int32 StreamingIndex;
		StandIn::FTextureResourceAmounts EstimatedTotal;
		// 0 for the empty texture, 1 for the compile placeholder, and the record's 14 once built.
		int32 NumMips;
		int32 LODBias;
		int64 PayloadAtLODBias;

		bool operator==(const FVirtualObserved& Other) const
		{
			return bVirtual == Other.bVirtual && StreamingIndex == Other.StreamingIndex && EstimatedTotal.DedicatedVideo == Other.EstimatedTotal.DedicatedVideo &&
			       EstimatedTotal.DedicatedSystem == Other.EstimatedTotal.DedicatedSystem && EstimatedTotal.Unknown == Other.EstimatedTotal.Unknown && NumMips == Other.NumMips &&
			       LODBias == Other.LODBias && PayloadAtLODBias == Other.PayloadAtLODBias;
		}
	};

	void PrintTo(const FVirtualObserved& Seen, std::ostream* Stream)
	{
		*Stream << (Seen.bVirtual ? "virtual" : "not virtual") << " slot " << Seen.StreamingIndex << " total {" << Seen.EstimatedTotal.DedicatedVideo << ", "
		        << Seen.EstimatedTotal.DedicatedSystem << ", " << Seen.EstimatedTotal.Unknown << "} mips " << Seen.NumMips << " bias " << Seen.LODBias << " payload "
		        << Seen.PayloadAtLODBias;
	}

	// Reads the figures that tell a virtual build from a streamed one. The payload is read at the
	// texture's own cached LOD bias, and -1 marks a texture with no platform data object, so it
	// cannot be taken for a zero payload.
	FVirtualObserved ObserveVirtual(UTexture2D& Texture)
	{
		const UTexture* AsTexture = &Texture;
		const FTexturePlatformData* Data = static_cast<const UTexture2D&>(Texture).GetPlatformData();
		return {AsTexture->IsCurrentlyVirtualTextured(),
		        Texture.GetStreamingIndex(),
		        Measure(Texture, EResourceSizeMode::EstimatedTotal),
		        Texture.GetNumMips(),
		        AsTexture->GetCachedLODBias(),
		        Data ? Data->GetPayloadSize(AsTexture->GetCachedLODBias()) : -1};
	}

	// 8192x8192 BC7, virtual, with the tile payload its record gives at its LOD bias of 1 and a
	// streaming slot the engine never gives a virtual texture; its estimate's video bytes are what a
	// streamed texture of its size would show.
	const StandIn::FTexture2DContent VirtualContent = {8192, 8192, PF_BC7, {89478485, 300, 4096}, {0, 0, 4096}, 5, 14, true, 90177536, 1};
} // namespace

TEST_F(TextureBuild, AVirtualTextureIsOneOnlyOnceBuiltWithARendererAndNeverStreams)
{
	// Built as virtual: no video bytes in the estimate despite the record's figure, no streaming
	// slot despite the record's slot 5, and the record's 14 mips, bias 1 and given payload.
	const FVirtualObserved Virtual = {true, INDEX_NONE, {0, 300, 4096}, 14, 1, 90177536};
	// While compiling it is the placeholder: one mip, no bias, its own data's payload from the top.
	const FVirtualObserved Compiling = {false, INDEX_NONE, {4096, 300, 0}, 1, 0, (int64)GPixelFormats[PF_BC7].Get2DTextureSizeInBytes(8192, 8192, 14)};
	// With no renderer: not virtual, no mips and a payload of 0.
	const FVirtualObserved Empty = {false, INDEX_NONE, {0, 300, 0}, 0, 0, 0};
	struct FCase
	{
		const char* Name;
		const TCHAR* CommandLine;
		bool bCommandlet;
		bool bAllowCommandletRendering;
		bool bCompiledOnLoad;
		FVirtualObserved AfterLoad;
		FVirtualObserved AfterBlock;
	};
	// -NoTextureStreaming changes nothing here, since a virtual texture has no streaming slot to
	// lose.
	const FCase Cases[] = {
	    {"the editor compiles asynchronously", TEXT(""), false, false, false, Compiling, Virtual},
	    {"compiled on load", TEXT(""), false, false, true, Virtual, Virtual},
	    {"no streaming manager changes nothing", TEXT("-NoTextureStreaming"), false, false, true, Virtual, Virtual},
	    {"a commandlet allowed to render", TEXT("-run=Some -AllowCommandletRendering"), true, true, false, Compiling, Virtual},
	    {"a commandlet has no renderer", TEXT("-run=Some"), true, false, false, Empty, Empty},
	    {"-nullrhi", TEXT("-unattended -nullrhi"), false, false, true, Empty, Empty},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UseCommandLine(Case.CommandLine, Case.bCommandlet, Case.bAllowCommandletRendering);
		std::unique_ptr<UTexture2D> Texture(NewObject<UTexture2D>());

		StandIn::FAssetContentSeam::LoadTexture2D(*Texture, VirtualContent, Case.bCompiledOnLoad);
		EXPECT_EQ(ObserveVirtual(*Texture), Case.AfterLoad);

		Texture->BlockOnAnyAsyncBuild();
		EXPECT_EQ(ObserveVirtual(*Texture), Case.AfterBlock);
	}
}

TEST_F(TextureBuild, PayloadSizeSumsTheMipsFromTheBiasUnlessAVirtualTexturesRecordGivesIt)
{
	// A plain editor line, so a load compiled on load gives the texture platform data to read.
	UseCommandLine(TEXT(""));
	struct FCase
	{
		const char* Name;
		StandIn::FTexture2DContent Content;
		int32 MipBias;
		int64 Bytes;
	};
	// 1024x1024 DXT1: 512 KiB at the top, a quarter each mip down, 8 bytes for each of the last three.
	const StandIn::FTexture2DContent Streamed = {1024, 1024, PF_DXT1, {}, {}, 0, 11};
	// At bias 9 both sides are down to 1 pixel (1000 >> 9 and 600 >> 9), still one whole 4x4 block
	// of 8 bytes.
	StandIn::FTexture2DContent Npot = Streamed;
	Npot.SizeX = 1000;
	Npot.SizeY = 600;
	Npot.NumMips = 10;
	StandIn::FTexture2DContent VirtualWithout = Streamed;
	VirtualWithout.bVirtual = true;
	VirtualWithout.StreamingIndex = INDEX_NONE;
	StandIn::FTexture2DContent VirtualWith = VirtualWithout;
	// The record's payload answers only at its own LOD bias of 2; at bias 0 the mips are summed,
	// giving 699064 as for Streamed.
	VirtualWith.VirtualPayloadBytes = 1234567;
	VirtualWith.LODBias = 2;
	StandIn::FTexture2DContent UnknownFormat = Streamed;
	// A value outside the known pixel formats; its payload comes out as 0 bytes.
	UnknownFormat.PixelFormat = (EPixelFormat)200;
	// The whole chain sums 524288 + 131072 + 32768 + 8192 + 2048 + 512 + 128 + 32 + 8 + 8 + 8 =
	// 699064; from bias 1 the top 524288 drops out, leaving 174776; bias 10 leaves only the last 8
	// bytes, and bias 11 is past all 11 mips and gives 0.
	const FCase Cases[] = {
	    {"the whole chain", Streamed, 0, 699064},
	    {"without the top mip", Streamed, 1, 174776},
	    {"only the last mip", Streamed, 10, 8},
	    {"past the last mip", Streamed, 11, 0},
	    // 1000x600 is 250x150 blocks; its mips round each side up to whole blocks.
	    {"a size that is not a power of two", Npot, 9, 8},
	    {"a virtual texture without a payload sums its mips", VirtualWithout, 1, 174776},
	    {"a virtual texture's payload at its LOD bias", VirtualWith, 2, 1234567},
	    {"a virtual texture's payload at another bias is its mips'", VirtualWith, 0, 699064},
	    {"a format the table does not know", UnknownFormat, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		std::unique_ptr<UTexture2D> Texture(NewObject<UTexture2D>());
		StandIn::FAssetContentSeam::LoadTexture2D(*Texture, Case.Content, true);
		// Loaded already compiled, so platform data exists and the payload is read straight from
		// it.
		EXPECT_EQ(Texture->GetPlatformData()->GetPayloadSize(Case.MipBias), Case.Bytes);
	}
}
