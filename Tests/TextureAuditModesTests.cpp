// The texture audit in each of the engine's run-time modes, on textures virtual or not, and why
// each texture that does not stream does not: what the report prints and what the exports write.
#include "CoreGlobals.h"
#include "Misc/CommandLine.h"
#include "StandIn/CommandLineReading.h"
#include "Support/CommandletFixture.h"

#include <string>
#include <vector>

namespace
{
	constexpr uint64 MiB = 1048576ull;

	// The engine's command line and run-time mode for the test's length, and every reading the
	// engine keeps of them.
	class FScopedRunMode
	{
	public:
		// Sets the line and both mode flags before RereadAll, so the reread sees the mode this
		// case asks for rather than the previous case's.
		FScopedRunMode(const TCHAR* Line, bool bCommandlet, bool bAllowCommandletRendering)
		{
			FCommandLine::Set(Line);
			PRIVATE_GIsRunningCommandlet = bCommandlet;
			PRIVATE_GAllowCommandletRendering = bAllowCommandletRendering;
			StandIn::FCommandLineReading::RereadAll();
		}
		// Returns to an empty line with both flags false, not to whatever held before, so each
		// loop iteration, which builds a new instance, starts again from the plain editor mode.
		~FScopedRunMode()
		{
			FCommandLine::Set(TEXT(""));
			PRIVATE_GIsRunningCommandlet = false;
			PRIVATE_GAllowCommandletRendering = false;
			StandIn::FCommandLineReading::RereadAll();
		}
		// Not copyable, so the restore in the destructor runs once per scope.
		FScopedRunMode(const FScopedRunMode&) = delete;
		FScopedRunMode& operator=(const FScopedRunMode&) = delete;
	};

	// Adds the two helpers below to the commandlet fixture; Subsystem, Run, ReportLines,
	// TextureRows, LineStartingWith, ReadFile, BesideReport and ProjectDir come from
	// FCommandletTest.
	class TextureAuditModes : public FCommandletTest
	{
	protected:
		// A new project each time, so that each run loads (and compiles) its textures afresh.
		void UseContent(const std::vector<StandIn::FAssetRecord>& Records)
		{
			// Reset comes first so the records added below are the project's only content, even
			// when they reuse the previous case's object paths.
			StandIn::FProjectContent::Reset();
			for (const StandIn::FAssetRecord& Record : Records)
			{
				StandIn::FProjectContent::AddAsset(Record);
			}
		}

		// The texture section's figures, from the line after the threshold's to the blank line.
		std::vector<std::string> TextureFigures() const
		{
			std::vector<std::string> Figures;
			for (const std::string& Line : ReportLines())
			{
				// rfind with a start position of 0 can only match at the line's start, so this is
				// a prefix test. Lines keep the report's order, and a mode that prints no "Virtual
				// textures" line yields three figures, not four.
				if (Line.rfind("Total texture memory", 0) == 0 || Line.rfind("Textures >= ", 0) == 0 || Line.rfind("Non-streaming", 0) == 0 ||
				    Line.rfind("Virtual textures", 0) == 0)
				{
					Figures.push_back(Line);
				}
			}
			return Figures;
		}
	};

	// 8192x8192 BC7, virtual, its tile payload 64 MiB at its LOD bias of 1; its own bytes are 4 KiB
	// and its tile tables 176 KiB.
	StandIn::FAssetRecord VirtualTexture()
	{
		// Starts from a zero-byte texture so that only the fields set below decide its figures.
		StandIn::FAssetRecord Record = Content::Texture(TEXT("/Game/T/T_Virtual.T_Virtual"), 0);
		Record.SizeX = 8192;
		Record.SizeY = 8192;
		Record.PixelFormat = PF_BC7;
		// Although it has no streaming slot, its CSV row exports Streaming as true with an empty
		// reason, as the expected row in the first test shows.
		Record.StreamingIndex = INDEX_NONE;
		Record.bVirtual = true;
		// Used as the full-residency figure as it stands: 64.00 MB in the report line and 67108864
		// in the CSV and JSON. The LOD bias of 1 shows only as lodBias in the JSON.
		Record.PayloadBytes = 64 * MiB;
		Record.LODBias = 1;
		// Under -nullrhi, where the texture is not virtual, these 4096 bytes plus the other two
		// textures' 1024 each make 6144 bytes, printed as 0.01 MB. The third amount, 180224, is
		// not counted.
		Record.EstimatedTotal = {0, 4096, 180224};
		Record.Exclusive = {0, 0, 180224};
		return Record;
	}

	// A 1024x1024 DXT1 world texture that streams. The extra 1024 system bytes make its exported
	// bytes 4194304 + 1024 = 4195328.
	StandIn::FAssetRecord StreamingTexture()
	{
		StandIn::FAssetRecord Record = Content::Texture(TEXT("/Game/T/T_Streaming.T_Streaming"), 4 * MiB);
		Record.EstimatedTotal.DedicatedSystem = 1024;
		return Record;
	}

	StandIn::FAssetRecord NeverStreamTexture()
	{
		// 2 MiB plus 1024 system bytes, so 2098176 in the CSV. With no streaming slot and Never
		// Stream set, its reason is NeverStream in every mode.
		StandIn::FAssetRecord Record = Content::Texture(TEXT("/Game/T/T_Never.T_Never"), 2 * MiB);
		Record.EstimatedTotal.DedicatedSystem = 1024;
		Record.StreamingIndex = INDEX_NONE;
		Record.bNeverStream = true;
		return Record;
	}
} // namespace

TEST_F(TextureAuditModes, AVirtualTextureIsCountedApartWhereverItIsOneAndAnOrdinaryTextureElsewhere)
{
	// The header shared by every CSV, each line ending in CRLF. The virtual row comes after the
	// ordinary rows although its 67108864 bytes are the largest.
	const std::string Header = "Path,Bytes,SizeX,SizeY,PixelFormat,LODGroup,Streaming,NotStreamingReason,Virtual\r\n";
	const std::string VirtualCsvRow = "/Game/T/T_Virtual.T_Virtual,67108864,8192,8192,PF_BC7,TEXTUREGROUP_World,true,,true\r\n";
	const std::string NeverCsvRow = "/Game/T/T_Never.T_Never,2098176,1024,1024,PF_DXT1,TEXTUREGROUP_World,false,NeverStream,false\r\n";
	// With a renderer, 6.00 MB is 4 MiB + 2 MiB + 2 × 1024 bytes, about 6.002 MB. The virtual
	// texture's 64 MiB stays out of that total, out of the count of 2 and out of both rows.
	const std::vector<std::string> WithRenderer = {
	    "Total texture memory (estimated): 6.00 MB",
	    "Textures >= 0.00 MB: 2",
	    "Non-streaming (non-UI) textures: 1 (consider enabling streaming for large textures)",
	    "Virtual textures: 1 (64.00 MB at full residency; they use the virtual texture pool, not the memory above)",
	};
	const std::vector<std::string> WithRendererRows = {
	    "  4.00 MB | 1024x1024 | 5 | /Game/T/T_Streaming.T_Streaming",
	    "  2.00 MB | 1024x1024 | 5 | /Game/T/T_Never.T_Never [REC: enable streaming or reduce size]",
	};
	const std::string WithRendererCsv = Header + "/Game/T/T_Streaming.T_Streaming,4195328,1024,1024,PF_DXT1,TEXTUREGROUP_World,true,,false\r\n" + NeverCsvRow + VirtualCsvRow;

	struct FCase
	{
		const char* Name;
		const TCHAR* CommandLine;
		bool bCommandlet;
		bool bAllowCommandletRendering;
		// Built as it loads, rather than still compiling when the audit reaches it.
		bool bCompiledOnLoad;
		// The lines expected from TextureFigures and TextureRows after the editor's own audit with
		// no threshold.
		std::vector<std::string> Figures;
		std::vector<std::string> Rows;
		// The commandlet's exit code with -Json -Csv, and its CSV when it ran.
		int32 ExitCode;
		// The exact file contents, or "<missing>" in the cases where the commandlet exits with 2.
		std::string Csv;
	};
	// Without a streaming manager, T_Streaming loses streaming with reason NoStreamingManager,
	// while T_Never keeps NeverStream. Without a renderer, all three rows are ordered by bytes and
	// then by path: T_Virtual's 4096 bytes put it first, then T_Never before T_Streaming at 1024
	// each.
	const FCase Cases[] = {
	    {"the editor, still compiling", TEXT(""), false, false, false, WithRenderer, WithRendererRows, 0, WithRendererCsv},
	    {"the editor, compiled on load", TEXT(""), false, false, true, WithRenderer, WithRendererRows, 0, WithRendererCsv},
	    {"-ExecCmds", TEXT("-ExecCmds=\"Automation RunTests KestraneQORIN; Quit\""), false, false, false, WithRenderer, WithRendererRows, 0, WithRendererCsv},
	    {"a commandlet with a renderer", TEXT("-run=KestraneQORIN -AllowCommandletRendering"), true, true, false, WithRenderer, WithRendererRows, 0, WithRendererCsv},
	    {"no streaming manager",
	     TEXT("-NoTextureStreaming"),
	     false,
	     false,
	     false,
	     {"Total texture memory (estimated): 6.00 MB", "Textures >= 0.00 MB: 2", "Non-streaming (non-UI) textures: 2 (consider enabling streaming for large textures)",
	      "Virtual textures: 1 (64.00 MB at full residency; they use the virtual texture pool, not the memory above)"},
	     {"  4.00 MB | 1024x1024 | 5 | /Game/T/T_Streaming.T_Streaming [REC: enable streaming or reduce size]",
	      "  2.00 MB | 1024x1024 | 5 | /Game/T/T_Never.T_Never [REC: enable streaming or reduce size]"},
	     0,
	     Header + "/Game/T/T_Streaming.T_Streaming,4195328,1024,1024,PF_DXT1,TEXTUREGROUP_World,false,NoStreamingManager,false\r\n" + NeverCsvRow + VirtualCsvRow},
	    // Without platform data no texture is virtual: each measures its own bytes and none streams.
	    {"-ExecCmds with -nullrhi",
	     TEXT("-ExecCmds=\"Automation RunTests KestraneQORIN; Quit\" -unattended -nullrhi"),
	     false,
	     false,
	     false,
	     {"Total texture memory (estimated): 0.01 MB", "Textures >= 0.00 MB: 3", "Non-streaming (non-UI) textures: 3 (consider enabling streaming for large textures)"},
	     {"  0.00 MB | 0x0 | 0 | /Game/T/T_Virtual.T_Virtual [REC: enable streaming or reduce size]",
	      "  0.00 MB | 0x0 | 0 | /Game/T/T_Never.T_Never [REC: enable streaming or reduce size]",
	      "  0.00 MB | 0x0 | 0 | /Game/T/T_Streaming.T_Streaming [REC: enable streaming or reduce size]"},
	     2,
	     "<missing>"},
	    {"a commandlet without a renderer",
	     TEXT("-run=KestraneQORIN"),
	     true,
	     false,
	     false,
	     {"Total texture memory (estimated): 0.01 MB", "Textures >= 0.00 MB: 3", "Non-streaming (non-UI) textures: 3 (consider enabling streaming for large textures)"},
	     {"  0.00 MB | 0x0 | 0 | /Game/T/T_Virtual.T_Virtual [REC: enable streaming or reduce size]",
	      "  0.00 MB | 0x0 | 0 | /Game/T/T_Never.T_Never [REC: enable streaming or reduce size]",
	      "  0.00 MB | 0x0 | 0 | /Game/T/T_Streaming.T_Streaming [REC: enable streaming or reduce size]"},
	     2,
	     "<missing>"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Built at the top of each iteration and destroyed at its end, before the next case's mode
		// is set.
		const FScopedRunMode Mode(Case.CommandLine, Case.bCommandlet, Case.bAllowCommandletRendering);
		// Rebuilt per case so that the bCompiled set below applies to this case alone.
		std::vector<StandIn::FAssetRecord> Records = {VirtualTexture(), StreamingTexture(), NeverStreamTexture()};
		for (StandIn::FAssetRecord& Record : Records)
		{
			Record.bCompiled = Case.bCompiledOnLoad;
		}

		// The editor's own texture audit, with no threshold
		UseContent(Records);
		// Emptied so the line helpers read only this run's report.
		Subsystem->ReportBuffer.Empty();
		// A zero threshold lists every counted texture, and the count line then reads "Textures >=
		// 0.00 MB".
		Subsystem->TextureAuditMinSizeMB = 0.0f;
		Subsystem->RunTextureAudit();
		// All three textures are scanned in every mode, even where the count line and rows leave
		// the virtual one out.
		EXPECT_EQ(LineStartingWith("Total textures scanned: "), "Total textures scanned: 3");
		EXPECT_EQ(TextureFigures(), Case.Figures);
		EXPECT_EQ(TextureRows(), Case.Rows);

		// The commandlet's exports of the same project, freshly loaded
		UseContent(Records);
		// Earlier cases' exports are deleted, so a mode that writes none reads as "<missing>"
		// rather than as the last case's file.
		std::filesystem::remove_all(ProjectDir / "Saved");
		EXPECT_EQ(Run("-MinSizeMB=0.01 -Json -Csv"), Case.ExitCode);
		EXPECT_EQ(ReadFile(BesideReport(".csv")), Case.Csv);
		// The JSON is checked only where the commandlet succeeded.
		if (Case.ExitCode == 0)
		{
			const std::string Json = ReadFile(BesideReport(".json"));
			// The virtual section sits at two tabs, holding the count of 1, the 64 MiB full
			// residency and its rows nested below, with T_Virtual's payload as its bytes.
			EXPECT_NE(Json.find("\"virtual\":\n\t\t{\n\t\t\t\"count\": 1,\n\t\t\t\"fullResidencyBytes\": 67108864,\n\t\t\t\"rows\": [\n\t\t\t\t{\n\t\t\t\t\t\"path\": "
			                    "\"/Game/T/T_Virtual.T_Virtual\",\n\t\t\t\t\t\"bytes\": 67108864,"),
			          std::string::npos)
			    << Json;
			// At five tabs this is a field of the virtual row, where the LOD bias of 1 is
			// exported.
			EXPECT_NE(Json.find("\"streaming\": true,\n\t\t\t\t\t\"lodBias\": 1\n"), std::string::npos) << Json;
			// At four tabs this is T_Never's ordinary row, with its reason.
			EXPECT_NE(Json.find("\"streaming\": false,\n\t\t\t\t\"notStreamingReason\": \"NeverStream\"\n"), std::string::npos) << Json;
			// find equals rfind only when the path occurs once, because the check above has
			// already found it.
			EXPECT_EQ(Json.find("\"path\": \"/Game/T/T_Virtual.T_Virtual\""), Json.rfind("\"path\": \"/Game/T/T_Virtual.T_Virtual\"")) << "listed once: " << Json;
		}
	}
}

TEST_F(TextureAuditModes, AVirtualTexturesFullResidencySumsItsMipsFromItsLODBiasWithoutATilePayload)
{
	// Given two virtual textures without a tile payload and one whose platform data is empty of mips
	StandIn::FAssetRecord Whole = VirtualTexture();
	Whole.ObjectPath = TEXT("/Game/T/T_Whole.T_Whole");
	// -1 means no tile payload, so full residency is summed from the mips instead.
	Whole.PayloadBytes = -1;
	Whole.LODBias = 0;
	Whole.SizeX = 4096;
	Whole.SizeY = 4096;
	StandIn::FAssetRecord Biased = Whole;
	Biased.ObjectPath = TEXT("/Game/T/T_Biased.T_Biased");
	// A bias of 2 starts the sum at 1024x1024, which is 1 MiB of BC7 plus a third for the smaller
	// mips.
	Biased.LODBias = 2;
	// Both keep T_Virtual's own 4096 system bytes and its unknown amounts.
	UseContent({Whole, Biased, StreamingTexture()});

	// When the audit runs
	Subsystem->RunTextureAudit();

	// Then 4096x4096 BC7 is 16 MiB and a third more for its mips, and two mips fewer a sixteenth of
	// that: the block-exact sums, 21.33 and 1.33 MB
	EXPECT_EQ(LineStartingWith("Virtual textures: "), "Virtual textures: 2 (22.67 MB at full residency; they use the virtual texture pool, not the memory above)");
	// The two virtual textures' 4096 bytes each stay out of this total; adding them would give
	// 4203520 bytes, which prints as 4.01 MB.
	EXPECT_EQ(LineStartingWith("Total texture memory"), "Total texture memory (estimated): 4.00 MB");
	// Only the ordinary texture is listed, since virtual ones are reported in their own line.
	EXPECT_EQ(TextureRows(), (std::vector<std::string>{"  4.00 MB | 1024x1024 | 5 | /Game/T/T_Streaming.T_Streaming"}));
}

TEST_F(TextureAuditModes, EachTextureThatDoesNotStreamGetsTheFirstReasonThatApplies)
{
	const auto Streamable = [](const TCHAR* Name)
	{
		// 1024x1024 DXT1, 11 mips, a world texture: nothing keeps it from streaming.
		StandIn::FAssetRecord Record = Content::Texture(*(FString(TEXT("/Game/R/")) + Name + TEXT(".") + Name), 2 * MiB);
		// INDEX_NONE keeps every case from streaming, so each exports a reason, "Unknown" when
		// none of the checks applies.
		Record.StreamingIndex = INDEX_NONE;
		return Record;
	};
	struct FCase
	{
		const char* Name;
		StandIn::FAssetRecord Record;
		const TCHAR* CommandLine;
		const char* Reason;
	};
	StandIn::FAssetRecord NeverStream = Streamable(TEXT("T_NeverStream"));
	NeverStream.bNeverStream = true;
	StandIn::FAssetRecord NeverStreamUi = NeverStream;
	NeverStreamUi.LODGroup = TEXTUREGROUP_UI;
	// One mip as well, so this texture meets the Never Stream, UI and no-mips checks at once.
	NeverStreamUi.NumMips = 1;
	StandIn::FAssetRecord Ui = Streamable(TEXT("T_UI"));
	Ui.LODGroup = TEXTUREGROUP_UI;
	StandIn::FAssetRecord UiNoMips = Ui;
	UiNoMips.NumMips = 1;
	StandIn::FAssetRecord NoMipmaps = Streamable(TEXT("T_NoMipmaps"));
	NoMipmaps.NumMips = 1;
	StandIn::FAssetRecord NoMipmapsNpot = NoMipmaps;
	// Only the width changes, giving 1000x1024 with one mip.
	NoMipmapsNpot.SizeX = 1000;
	StandIn::FAssetRecord NonPowerOfTwo = Streamable(TEXT("T_NonPowerOfTwo"));
	NonPowerOfTwo.SizeX = 1000;
	NonPowerOfTwo.SizeY = 600;
	StandIn::FAssetRecord OneSideNonPowerOfTwo = Streamable(TEXT("T_Tall"));
	// 1024x1536: one side that is not a power of two is enough.
	OneSideNonPowerOfTwo.SizeY = 1536;
	StandIn::FAssetRecord SmallNonPowerOfTwo = Streamable(TEXT("T_SmallNpot"));
	// The case expects 48x48 to meet both the power-of-two check and the too-few-mips check, with
	// the first one winning.
	SmallNonPowerOfTwo.SizeX = 48;
	SmallNonPowerOfTwo.SizeY = 48;
	// 64x64 has 7 mips, as many as every texture keeps resident; 128x128 has 8.
	StandIn::FAssetRecord TooFewMips = Streamable(TEXT("T_TooFewMips"));
	TooFewMips.SizeX = 64;
	TooFewMips.SizeY = 64;
	StandIn::FAssetRecord EightMips = Streamable(TEXT("T_EightMips"));
	EightMips.SizeX = 128;
	EightMips.SizeY = 128;
	StandIn::FAssetRecord ShortChain = Streamable(TEXT("T_ShortChain"));
	// Still 1024x1024, but with a chain of 7, so the chain length alone gives TooFewMips.
	ShortChain.NumMips = 7;
	// Reasons are tried in this order: NeverStream, UIGroup, NoMipmaps, NonPowerOfTwo, TooFewMips,
	// NoStreamingManager, then Unknown. Each paired case meets two checks and expects the earlier
	// one.
	const FCase Cases[] = {
	    {"Never Stream set", NeverStream, TEXT(""), "NeverStream"},
	    {"Never Stream before the UI group and no mips", NeverStreamUi, TEXT(""), "NeverStream"},
	    {"the UI group", Ui, TEXT(""), "UIGroup"},
	    {"the UI group before no mips", UiNoMips, TEXT(""), "UIGroup"},
	    {"one mip", NoMipmaps, TEXT(""), "NoMipmaps"},
	    {"one mip before a size that is not a power of two", NoMipmapsNpot, TEXT(""), "NoMipmaps"},
	    {"a size that is not a power of two", NonPowerOfTwo, TEXT(""), "NonPowerOfTwo"},
	    {"one side that is not a power of two", OneSideNonPowerOfTwo, TEXT(""), "NonPowerOfTwo"},
	    {"not a power of two before too few mips", SmallNonPowerOfTwo, TEXT(""), "NonPowerOfTwo"},
	    {"no more mips than stay resident", TooFewMips, TEXT(""), "TooFewMips"},
	    {"a chain cut to as many mips as stay resident", ShortChain, TEXT(""), "TooFewMips"},
	    {"one mip more than stays resident", EightMips, TEXT(""), "Unknown"},
	    {"no streaming manager", Streamable(TEXT("T_NoManager")), TEXT("-NoTextureStreaming"), "NoStreamingManager"},
	    {"too few mips before no streaming manager", TooFewMips, TEXT("-NoTextureStreaming"), "TooFewMips"},
	    {"nothing the audit can name", Streamable(TEXT("T_Unknown")), TEXT(""), "Unknown"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Editor mode in every case; only the command line changes.
		const FScopedRunMode Mode(Case.CommandLine, false, false);
		UseContent({Case.Record});
		std::filesystem::remove_all(ProjectDir / "Saved");

		// ASSERT ends the whole test on failure, so the later cases do not run.
		ASSERT_EQ(Run("-MinSizeMB=0.01 -Csv -Json"), 0);

		// Then its row names the one reason, in both exports
		const std::string Csv = ReadFile(BesideReport(".csv"));
		// With one record, the text after the header's CRLF is the only data row.
		const std::string Row = Csv.substr(Csv.find("\r\n") + 2);
		// The first ",false," is the Streaming column, since the path, bytes, sizes, format and
		// group hold none. The reason follows it, then Virtual as false.
		EXPECT_EQ(Row.substr(Row.find(",false,")), std::string(",false,") + Case.Reason + ",false\r\n") << Csv;
		const std::string Json = ReadFile(BesideReport(".json"));
		EXPECT_NE(Json.find(std::string("\"streaming\": false,\n\t\t\t\t\"notStreamingReason\": \"") + Case.Reason + "\"\n"), std::string::npos) << Json;
	}
}
