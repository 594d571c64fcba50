/*
 * Tests the editor's texture audit by adding asset records to the project, calling
 * Subsystem->RunTextureAudit and checking lines of the report. It covers the size threshold, the
 * row limit, how a texture's memory is measured, which textures count as not streaming, the order
 * of tied rows, very large sizes, textures still compiling and a run without a renderer. Table
 * tests go through RunOn, which clears content and report per case, while the Subsystem settings
 * they change stay set across their cases. Textures from Content::Texture show as 1024x1024 with
 * format 5 unless changed.
 */
#include "Engine/Texture2D.h"
#include "Misc/CommandLine.h"
#include "StandIn/AssetContentSeam.h"
#include "StandIn/CommandLineReading.h"
#include "Support/ContentFixture.h"
#include "Templates/Casts.h"

namespace
{
	// Report figures are bytes divided by this, so 3 * GiB prints as 3072.00 MB.
	constexpr uint64 MiB = 1048576ull;
	constexpr uint64 GiB = 1024ull * MiB;

	class TextureAudit : public FContentTest
	{
	protected:
		// A new project each time, so table cases do not see each other's content.
		void RunOn(std::initializer_list<StandIn::FAssetRecord> Records)
		{
			// Reset and Empty come before Add so each case's report holds only its own textures.
			// TextureAuditMinSizeMB and TextureAuditMaxEntries are not reset here and carry over
			// between cases.
			StandIn::FProjectContent::Reset();
			Subsystem->ReportBuffer.Empty();
			Content::Add(Records);
			Subsystem->RunTextureAudit();
		}
	};

	// INDEX_NONE is the one index that makes a texture count as not streaming.
	StandIn::FAssetRecord Resident(StandIn::FAssetRecord Record, TextureGroup Group)
	{
		Record.StreamingIndex = INDEX_NONE;
		Record.LODGroup = (uint8)Group;
		return Record;
	}

	// The engine's command line for the test's length, and every reading the engine keeps of it.
	class FScopedEngineCommandLine
	{
	public:
		explicit FScopedEngineCommandLine(const TCHAR* Line)
		{
			FCommandLine::Set(Line);
			StandIn::FCommandLineReading::RereadAll();
		}
		// Returns to an empty line, not to the previous one, and rereads so that no reading keeps
		// -nullrhi.
		~FScopedEngineCommandLine()
		{
			FCommandLine::Set(TEXT(""));
			StandIn::FCommandLineReading::RereadAll();
		}
	};

	// Any index other than INDEX_NONE, even -2, leaves the texture streaming.
	StandIn::FAssetRecord WithStreamingIndex(StandIn::FAssetRecord Record, int32 StreamingIndex, TextureGroup Group)
	{
		Record.StreamingIndex = StreamingIndex;
		Record.LODGroup = (uint8)Group;
		return Record;
	}
} // namespace

TEST_F(TextureAudit, ThresholdIsComparedInSinglePrecision)
{
	struct FCase
	{
		const char* Name;
		float MinSizeMB;
		uint64 Bytes;
		const char* CountLine;
		size_t NumRows;
	};
	// The count line prints the threshold with two decimals, -1.00 included.
	const FCase Cases[] = {
	    {"exactly one megabyte reaches 1.00", 1.0f, MiB, "Textures >= 1.00 MB: 1", 1},
	    {"a byte under one megabyte does not", 1.0f, MiB - 1, "Textures >= 1.00 MB: 0", 0},
	    // Above 16 MB a float cannot tell neighbouring byte counts apart.
	    {"a byte under 20 MB rounds up to it", 20.0f, 20 * MiB - 1, "Textures >= 20.00 MB: 1", 1},
	    {"four bytes under 20 MB stay under", 20.0f, 20 * MiB - 4, "Textures >= 20.00 MB: 0", 0},
	    {"no threshold lists an empty texture", 0.0f, 0, "Textures >= 0.00 MB: 1", 1},
	    {"a negative threshold lists an empty texture", -1.0f, 0, "Textures >= -1.00 MB: 1", 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The comparison is in float. Between 16 Mi and 32 Mi, floats are 2 apart, so 20971519
		// bytes (20 MiB - 1) rounds to 20971520 and meets 20.00, while 20971516 is exact and falls
		// short.
		Subsystem->TextureAuditMinSizeMB = Case.MinSizeMB;

		// A zero-byte texture is listed at a threshold of 0 or below, because the test is
		// at-least.
		RunOn({Content::Texture(TEXT("/Game/Textures/T_Edge.T_Edge"), Case.Bytes)});

		EXPECT_EQ(LineStartingWith("Textures >= "), Case.CountLine);
		EXPECT_EQ(TextureRows().size(), Case.NumRows);
	}
}

TEST_F(TextureAudit, MaxEntriesLimitsTheRowsButNotTheCount)
{
	const std::vector<std::string> AllRows = {
	    "  5.00 MB | 1024x1024 | 5 | /Game/Textures/T_Five.T_Five",   "  4.00 MB | 1024x1024 | 5 | /Game/Textures/T_Four.T_Four",
	    "  3.00 MB | 1024x1024 | 5 | /Game/Textures/T_Three.T_Three", "  2.00 MB | 1024x1024 | 5 | /Game/Textures/T_Two.T_Two",
	    "  1.00 MB | 1024x1024 | 5 | /Game/Textures/T_One.T_One",
	};
	struct FCase
	{
		int32 MaxEntries;
		size_t NumRows;
	};
	// 0 and -1 mean no limit, and 6 is more than the five textures, so all five are shown.
	const FCase Cases[] = {{0, 5}, {-1, 5}, {3, 3}, {5, 5}, {6, 5}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE("TextureAuditMaxEntries = " + std::to_string(Case.MaxEntries));
		Subsystem->TextureAuditMaxEntries = Case.MaxEntries;

		// Added out of order; rows still come out largest first.
		RunOn({
		    Content::Texture(TEXT("/Game/Textures/T_Three.T_Three"), 3 * MiB),
		    Content::Texture(TEXT("/Game/Textures/T_One.T_One"), 1 * MiB),
		    Content::Texture(TEXT("/Game/Textures/T_Five.T_Five"), 5 * MiB),
		    Content::Texture(TEXT("/Game/Textures/T_Two.T_Two"), 2 * MiB),
		    Content::Texture(TEXT("/Game/Textures/T_Four.T_Four"), 4 * MiB),
		});

		EXPECT_EQ(TextureRows(), std::vector<std::string>(AllRows.begin(), AllRows.begin() + (ptrdiff_t)Case.NumRows));
		// The count covers every texture at or above the default 1.00 MB threshold, including
		// T_One at exactly 1 MiB, whatever the row limit.
		EXPECT_EQ(LineStartingWith("Textures >= "), "Textures >= 1.00 MB: 5");
	}
}

TEST_F(TextureAudit, ExclusiveMeasureStandsInForAMissingEstimateOnce)
{
	struct FCase
	{
		const char* Name;
		StandIn::FResourceAmounts EstimatedTotal;
		StandIn::FResourceAmounts Exclusive;
		const char* MemoryLine;
		int32 NumExclusiveMeasures;
	};
	// Only the first two amounts count; the third, unknown, is left out. The exclusive measure is
	// taken only when the estimate's counted amounts sum to zero, and its counted amounts are then
	// used even when they are zero too.
	const FCase Cases[] = {
	    {"an estimate is used as it is", {3 * MiB, 1 * MiB, 0}, {9 * MiB, 0, 0}, "Total texture memory (estimated): 4.00 MB", 0},
	    {"unknown bytes are not counted", {1 * MiB, 0, 6 * MiB}, {9 * MiB, 0, 0}, "Total texture memory (estimated): 1.00 MB", 0},
	    {"no estimate falls back to the exclusive measure", {0, 0, 0}, {2 * MiB, 1 * MiB, 0}, "Total texture memory (estimated): 3.00 MB", 1},
	    {"an estimate of unknown bytes only is no estimate", {0, 0, 5 * MiB}, {1 * MiB, 0, 0}, "Total texture memory (estimated): 1.00 MB", 1},
	    {"an empty exclusive measure is used all the same", {0, 0, 0}, {0, 0, 7 * MiB}, "Total texture memory (estimated): 0.00 MB", 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Zero bytes, so only the two measures set here decide the figure.
		StandIn::FAssetRecord Record = Content::Texture(TEXT("/Game/Textures/T_Measured.T_Measured"), 0);
		Record.EstimatedTotal = Case.EstimatedTotal;
		Record.Exclusive = Case.Exclusive;

		RunOn({Record});

		EXPECT_EQ(LineStartingWith("Total texture memory"), Case.MemoryLine);
		const UTexture2D* Texture = Cast<UTexture2D>(StandIn::FProjectContent::FindLoadedObject(TEXT("/Game/Textures/T_Measured.T_Measured")));
		ASSERT_NE(Texture, nullptr);
		// The estimate is measured exactly once per run, in every case.
		EXPECT_EQ(StandIn::FAssetContentSeam::GetMeasureCount(*Texture, EResourceSizeMode::EstimatedTotal), 1);
		EXPECT_EQ(StandIn::FAssetContentSeam::GetMeasureCount(*Texture, EResourceSizeMode::Exclusive), Case.NumExclusiveMeasures);
	}
}

TEST_F(TextureAudit, NonStreamingUiTextureIsMarkedButNotCounted)
{
	Content::Add({
	    WithStreamingIndex(Content::Texture(TEXT("/Game/S/T_WorldStreaming.T_WorldStreaming"), 6 * MiB), 0, TEXTUREGROUP_World),
	    Resident(Content::Texture(TEXT("/Game/S/T_WorldResident.T_WorldResident"), 5 * MiB), TEXTUREGROUP_World),
	    Resident(Content::Texture(TEXT("/Game/S/T_UiResident.T_UiResident"), 4 * MiB), TEXTUREGROUP_UI),
	    WithStreamingIndex(Content::Texture(TEXT("/Game/S/T_UiStreaming.T_UiStreaming"), 3 * MiB), 7, TEXTUREGROUP_UI),
	    // Only INDEX_NONE means "not streaming".
	    WithStreamingIndex(Content::Texture(TEXT("/Game/S/T_OddIndex.T_OddIndex"), 2 * MiB), -2, TEXTUREGROUP_World),
	    Resident(Content::Texture(TEXT("/Game/S/T_SmallResident.T_SmallResident"), MiB / 2), TEXTUREGROUP_Character),
	});

	Subsystem->RunTextureAudit();

	// The 2 are T_WorldResident and T_SmallResident. The Character texture counts even though, at
	// 0.5 MB, it falls under the 1.00 MB threshold and is not listed; T_UiResident is left out as
	// a UI texture.
	EXPECT_EQ(LineStartingWith("Non-streaming"), "Non-streaming (non-UI) textures: 2 (consider enabling streaming for large textures)");
	// Non-streaming rows get the REC mark, UI or not; T_OddIndex, with an index of -2, does not.
	EXPECT_EQ(TextureRows(), (std::vector<std::string>{
	                             "  6.00 MB | 1024x1024 | 5 | /Game/S/T_WorldStreaming.T_WorldStreaming",
	                             "  5.00 MB | 1024x1024 | 5 | /Game/S/T_WorldResident.T_WorldResident [REC: enable streaming or reduce size]",
	                             "  4.00 MB | 1024x1024 | 5 | /Game/S/T_UiResident.T_UiResident [REC: enable streaming or reduce size]",
	                             "  3.00 MB | 1024x1024 | 5 | /Game/S/T_UiStreaming.T_UiStreaming",
	                             "  2.00 MB | 1024x1024 | 5 | /Game/S/T_OddIndex.T_OddIndex",
	                         }));
}

TEST_F(TextureAudit, EqualSizesAreListedByPathIgnoringCase)
{
	Content::Add({
	    Content::Texture(TEXT("/Game/Ties/b_Tie.b_Tie"), 2 * MiB),
	    Content::Texture(TEXT("/Game/Ties/C_Tie.C_Tie"), 2 * MiB),
	    Content::Texture(TEXT("/Game/Ties/Z_Larger.Z_Larger"), 3 * MiB),
	    Content::Texture(TEXT("/Game/Ties/A_Tie.A_Tie"), 2 * MiB),
	});

	Subsystem->RunTextureAudit();

	// Ignoring case, the order is A, b, C. A case-sensitive order would put C_Tie first, since 'C'
	// is 0x43 and 'b' is 0x62.
	EXPECT_EQ(TextureRows(), (std::vector<std::string>{
	                             "  3.00 MB | 1024x1024 | 5 | /Game/Ties/Z_Larger.Z_Larger",
	                             "  2.00 MB | 1024x1024 | 5 | /Game/Ties/A_Tie.A_Tie",
	                             "  2.00 MB | 1024x1024 | 5 | /Game/Ties/b_Tie.b_Tie",
	                             "  2.00 MB | 1024x1024 | 5 | /Game/Ties/C_Tie.C_Tie",
	                         }));
}

TEST_F(TextureAudit, AFullRowListGivesItsLastPlaceToAnEqualSizeWhosePathSortsEarlier)
{
	// Given two places, filled first by T_B and T_D; T_C and then T_A tie with T_D and sort before it
	Subsystem->TextureAuditMaxEntries = 2;
	Content::Add({
	    Content::Texture(TEXT("/Game/Ties/T_B.T_B"), 3 * MiB),
	    Content::Texture(TEXT("/Game/Ties/T_D.T_D"), 2 * MiB),
	    Content::Texture(TEXT("/Game/Ties/T_C.T_C"), 2 * MiB),
	    Content::Texture(TEXT("/Game/Ties/T_A.T_A"), 2 * MiB),
	});

	// Traced: T_B and T_D fill both places. T_C ties T_D at 2 MiB and sorts before it, so it takes
	// the last place; T_A then ties T_C, sorts before it and takes the place in turn.
	Subsystem->RunTextureAudit();

	// Then the rows are those an unlimited list starts with
	EXPECT_EQ(LineStartingWith("Textures >= "), "Textures >= 1.00 MB: 4");
	EXPECT_EQ(TextureRows(), (std::vector<std::string>{
	                             "  3.00 MB | 1024x1024 | 5 | /Game/Ties/T_B.T_B",
	                             "  2.00 MB | 1024x1024 | 5 | /Game/Ties/T_A.T_A",
	                         }));
}

TEST_F(TextureAudit, ATieAtTheLastPlaceIsDecidedByItsOwnPathIgnoringCase)
{
	// Given one place, filled by T_M; a longer path that sorts after it ties and loses, then a
	// shorter one that sorts before it only when case is ignored ties and wins
	Subsystem->TextureAuditMaxEntries = 1;
	Content::Add({
	    Content::Texture(TEXT("/Game/Ties/T_M.T_M"), 2 * MiB),
	    Content::Texture(TEXT("/Game/Ties/T_Z_AMuchLongerName.T_Z_AMuchLongerName"), 2 * MiB),
	    Content::Texture(TEXT("/Game/Ties/t_a.t_a"), 2 * MiB),
	    Content::Texture(TEXT("/Game/Ties/T_Y.T_Y"), 2 * MiB),
	});

	// Case-sensitively, 't' (0x74) sorts after 'T' (0x54) and t_a would lose to T_M; ignoring
	// case, 'a' sorts before 'M' and wins. T_Y then ties t_a, sorts after it and loses.
	Subsystem->RunTextureAudit();

	EXPECT_EQ(LineStartingWith("Textures >= "), "Textures >= 1.00 MB: 4");
	EXPECT_EQ(TextureRows(), (std::vector<std::string>{"  2.00 MB | 1024x1024 | 5 | /Game/Ties/t_a.t_a"}));
}

TEST_F(TextureAudit, MeasuresBeyondFourGiBKeepEveryByte)
{
	StandIn::FAssetRecord Huge = Content::Texture(TEXT("/Game/Textures/T_Huge.T_Huge"), 5 * GiB);
	// 5 GiB + 1 GiB + 0.5 MiB gives 6144.50 MB for this texture. With T_Big's 3 GiB the total is
	// 9216.50 MB, well past what 32 bits can count in bytes.
	Huge.EstimatedTotal.DedicatedSystem = 1 * GiB + MiB / 2;
	Huge.SizeX = 65536;
	Huge.SizeY = 32768;
	Content::Add({Huge, Content::Texture(TEXT("/Game/Textures/T_Big.T_Big"), 3 * GiB)});

	Subsystem->RunTextureAudit();

	EXPECT_EQ(LineStartingWith("Total texture memory"), "Total texture memory (estimated): 9216.50 MB");
	EXPECT_EQ(TextureRows(), (std::vector<std::string>{
	                             "  6144.50 MB | 65536x32768 | 5 | /Game/Textures/T_Huge.T_Huge",
	                             "  3072.00 MB | 1024x1024 | 5 | /Game/Textures/T_Big.T_Big",
	                         }));
}

TEST_F(TextureAudit, MegabytesAreWorkedOutInDoublePrecision)
{
	// In single precision 8 GiB + 5 300 bytes rounds to 8 GiB + 5 120, which would show 8192.00 MB.
	Content::Add({Content::Texture(TEXT("/Game/Textures/T_Vast.T_Vast"), 8 * GiB + 5300)});

	Subsystem->RunTextureAudit();

	// 8589934592 + 5300 bytes divided by 1048576 is 8192.00505, which rounds to 8192.01.
	EXPECT_EQ(LineStartingWith("Total texture memory"), "Total texture memory (estimated): 8192.01 MB");
	EXPECT_EQ(TextureRows(), (std::vector<std::string>{"  8192.01 MB | 1024x1024 | 5 | /Game/Textures/T_Vast.T_Vast"}));
}

TEST_F(TextureAudit, ATextureStillCompilingAfterItsLoadIsMeasuredOnceItsBuildIsFinished)
{
	// Given a texture the scan loads, which then compiles behind the engine's 32x32 placeholder,
	// beside one compiled as it loads and one resident from the start
	StandIn::FAssetRecord Compiling = WithStreamingIndex(Content::Texture(TEXT("/Game/T/T_Compiling.T_Compiling"), 3 * MiB), 4, TEXTUREGROUP_World);
	Compiling.SizeX = 2048;
	Compiling.SizeY = 512;
	Compiling.PixelFormat = PF_BC7;
	// 3 MiB plus this 1 MiB gives T_Compiling's 4.00 MB row.
	Compiling.EstimatedTotal.DedicatedSystem = MiB;
	StandIn::FAssetRecord Compiled = Content::Texture(TEXT("/Game/T/T_Compiled.T_Compiled"), 2 * MiB);
	Compiled.bCompiled = true;
	StandIn::FAssetRecord Resident = Content::Texture(TEXT("/Game/T/T_Resident.T_Resident"), 1 * MiB);
	Resident.PackageState = StandIn::EPackageState::Loaded;
	Content::Add({Compiling, Compiled, Resident});

	// When the audit runs
	Subsystem->RunTextureAudit();

	// Then each is measured with its own size, format, bytes and streaming slot
	EXPECT_EQ(LineStartingWith("Total texture memory"), "Total texture memory (estimated): 7.00 MB");
	// None counts as not streaming: T_Compiling keeps its streaming slot of 4, and the other two
	// stream.
	EXPECT_EQ(LineStartingWith("Non-streaming"), "Non-streaming (non-UI) textures: 0 (consider enabling streaming for large textures)");
	// The first row carries the 2048x512 size and the PF_BC7 set above, printed as 56, so the
	// measurement is T_Compiling's own.
	EXPECT_EQ(TextureRows(), (std::vector<std::string>{
	                             "  4.00 MB | 2048x512 | 56 | /Game/T/T_Compiling.T_Compiling",
	                             "  2.00 MB | 1024x1024 | 5 | /Game/T/T_Compiled.T_Compiled",
	                             "  1.00 MB | 1024x1024 | 5 | /Game/T/T_Resident.T_Resident",
	                         }));
	UTexture2D* Texture = Cast<UTexture2D>(StandIn::FProjectContent::FindLoadedObject(TEXT("/Game/T/T_Compiling.T_Compiling")));
	ASSERT_NE(Texture, nullptr);
	// After the audit, the object is no longer the engine's default texture.
	EXPECT_FALSE(Texture->IsDefaultTexture());
}

TEST_F(TextureAudit, WithoutARendererTexturesReadAsEmptyAndMeasureOnlyTheirOwnSystemBytes)
{
	// Given an editor started with -nullrhi, where no platform data is built and nothing streams
	const FScopedEngineCommandLine NullRhi(TEXT("-unattended -nullrhi"));
	// A zero threshold keeps the textures that measure empty in the list.
	Subsystem->TextureAuditMinSizeMB = 0.0f;
	StandIn::FAssetRecord WithObjectBytes = Content::Texture(TEXT("/Game/T/T_A.T_A"), 8 * MiB);
	WithObjectBytes.EstimatedTotal.DedicatedSystem = MiB / 2;
	WithObjectBytes.Exclusive.DedicatedVideo = 2 * MiB;
	StandIn::FAssetRecord WithoutObjectBytes = Content::Texture(TEXT("/Game/T/T_B.T_B"), 4 * MiB);
	WithoutObjectBytes.Exclusive.DedicatedVideo = 2 * MiB;
	StandIn::FAssetRecord Resident = Content::Texture(TEXT("/Game/T/T_C.T_C"), 2 * MiB);
	Resident.PackageState = StandIn::EPackageState::Loaded;
	Content::Add({WithObjectBytes, WithoutObjectBytes, Resident});

	// When the audit runs
	Subsystem->RunTextureAudit();

	// Then it reports what the engine gives there: 0x0, format 0, nothing streaming, system bytes only
	EXPECT_EQ(LineStartingWith("Total texture memory"), "Total texture memory (estimated): 0.50 MB");
	// All three count as not streaming, since nothing streams without a renderer.
	EXPECT_EQ(LineStartingWith("Non-streaming"), "Non-streaming (non-UI) textures: 3 (consider enabling streaming for large textures)");
	// Only T_A's half MiB of system bytes is left. The bytes given to Content::Texture and the 2
	// MiB of video bytes in the exclusive measures appear nowhere, and T_B and T_C tie at zero and
	// are ordered by path.
	EXPECT_EQ(TextureRows(), (std::vector<std::string>{
	                             "  0.50 MB | 0x0 | 0 | /Game/T/T_A.T_A [REC: enable streaming or reduce size]",
	                             "  0.00 MB | 0x0 | 0 | /Game/T/T_B.T_B [REC: enable streaming or reduce size]",
	                             "  0.00 MB | 0x0 | 0 | /Game/T/T_C.T_C [REC: enable streaming or reduce size]",
	                         }));
}
