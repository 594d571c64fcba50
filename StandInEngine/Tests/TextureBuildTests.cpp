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
		int32 SizeX;
		int32 SizeY;
		EPixelFormat PixelFormat;
		StandIn::FTextureResourceAmounts EstimatedTotal;
		StandIn::FTextureResourceAmounts Exclusive;
		int32 StreamingIndex;
		bool bDefaultTexture;

		bool operator==(const FObserved& Other) const
		{
			const auto Same = [](const StandIn::FTextureResourceAmounts& A, const StandIn::FTextureResourceAmounts& B)
			{ return A.DedicatedVideo == B.DedicatedVideo && A.DedicatedSystem == B.DedicatedSystem && A.Unknown == B.Unknown; };
			return SizeX == Other.SizeX && SizeY == Other.SizeY && PixelFormat == Other.PixelFormat && Same(EstimatedTotal, Other.EstimatedTotal) &&
			       Same(Exclusive, Other.Exclusive) && StreamingIndex == Other.StreamingIndex && bDefaultTexture == Other.bDefaultTexture;
		}
	};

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

	StandIn::FTextureResourceAmounts Measure(UTexture2D& Texture, EResourceSizeMode::Type Mode)
	{
		FResourceSizeEx Size(Mode);
		Texture.GetResourceSizeEx(Size);
		return {Size.GetDedicatedVideoMemoryBytes(), Size.GetDedicatedSystemMemoryBytes(), Size.GetUnknownMemoryBytes()};
	}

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

	const FObserved Own = {2048, 1024, PF_DXT5, {5592405, 300, 16}, {1398101, 0, 0}, 12, false};
	const FObserved OwnNotStreaming = {2048, 1024, PF_DXT5, {5592405, 300, 16}, {1398101, 0, 0}, INDEX_NONE, false};
	// The compile placeholder: 32x32 BGRA8, 4 KiB of video memory, not linked to streaming.
	const FObserved Placeholder = {32, 32, PF_B8G8R8A8, {4096, 300, 0}, {4096, 0, 0}, INDEX_NONE, true};
	// No renderer: no platform data, only the object's own bytes in the estimate.
	const FObserved Empty = {0, 0, PF_Unknown, {0, 300, 0}, {0, 0, 0}, INDEX_NONE, false};

	class TextureBuild : public testing::Test
	{
	protected:
		void TearDown() override { UseCommandLine(TEXT("")); }

		// The process as the launch code leaves it for that command line.
		static void UseCommandLine(const TCHAR* Line, bool bCommandlet = false, bool bAllowCommandletRendering = false)
		{
			FCommandLine::Set(Line);
			PRIVATE_GIsRunningCommandlet = bCommandlet;
			PRIVATE_GAllowCommandletRendering = bAllowCommandletRendering;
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
		bool bCompiledOnLoad;
		FObserved AfterLoad;
		FObserved AfterBlock;
	};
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
		SCOPED_TRACE(Case.Name);
		UseCommandLine(Case.CommandLine, Case.bCommandlet, Case.bAllowCommandletRendering);
		std::unique_ptr<UTexture2D> Texture(NewObject<UTexture2D>());

		StandIn::FAssetContentSeam::LoadTexture2D(*Texture, Content, Case.bCompiledOnLoad);
		EXPECT_EQ(Observe(*Texture), Case.AfterLoad);

		Texture->BlockOnAnyAsyncBuild();
		EXPECT_EQ(Observe(*Texture), Case.AfterBlock);
		// Finishing a build that is finished changes nothing.
		Texture->BlockOnAnyAsyncBuild();
		EXPECT_EQ(Observe(*Texture), Case.AfterBlock);
	}
}

TEST_F(TextureBuild, CanEverRenderKeepsTheFirstReadingOfNullRhiButChecksCommandletModeEachTime)
{
	UseCommandLine(TEXT(""));
	EXPECT_TRUE(FApp::CanEverRender());

	FCommandLine::Set(TEXT("-nullrhi"));
	EXPECT_TRUE(FApp::CanEverRender());
	PRIVATE_GIsRunningCommandlet = true;
	EXPECT_FALSE(FApp::CanEverRender());
	PRIVATE_GAllowCommandletRendering = true;
	EXPECT_TRUE(FApp::CanEverRender());

	StandIn::FCommandLineReading::RereadAll();
	EXPECT_FALSE(FApp::CanEverRender());
}

TEST(CommandLine, KeepsWhatTheEnginesBufferHolds)
{
	const FString Before = FCommandLine::Get();
	FString Long;
	for (int32 Index = 0; Index < 16400; ++Index)
	{
		Long += TEXT("x");
	}

	EXPECT_TRUE(FCommandLine::Set(*Long));
	EXPECT_EQ(FString(FCommandLine::Get()).Len(), 16383);
	EXPECT_TRUE(FCommandLine::Set(TEXT(" -nullrhi -Json=\"a b\"")));
	EXPECT_EQ(FString(FCommandLine::Get()), FString(TEXT(" -nullrhi -Json=\"a b\"")));

	FCommandLine::Set(*Before);
}
