/*
 * Checks that the texture audit copes with extreme native settings and with a very large project.
 * The settings cases write the threshold and row limit straight into the subsystem and bypass any
 * editor clamping. Each case then audits the same three textures of 1, 2 and 3 MiB and checks the
 * count line, the number of listed rows and the scanned total. The large case feeds a million
 * texture records through a full report and checks the totals with worked sums.
 */
#include "Support/ContentFixture.h"

#include <climits>
#include <limits>

namespace
{
	constexpr uint64 MiB = 1048576ull;

	class Hardening : public FContentTest
	{
	};
} // namespace

TEST_F(Hardening, NativeSettingsFarOutsideTheEditorRangesReachTheAuditUnchanged)
{
	// CountLine is null where the count line's text is not checked; NumRows is the number of
	// texture rows expected in the listing.
	struct FCase
	{
		const char* Name;
		float MinSizeMB;
		int32 MaxEntries;
		const char* CountLine;
		size_t NumRows;
	};
	// The threshold is printed with two decimals from the float, so 1e30f shows as the float's
	// nearest value rather than as 1e30. Every row limit of zero or below lists all rows, as
	// INT_MAX does.
	const FCase Cases[] = {
	    {"huge negative threshold lists everything", -1e30f, 100, "Textures >= -1000000015047466219876688855040.00 MB: 3", 3},
	    {"huge threshold lists nothing", 1e30f, 100, "Textures >= 1000000015047466219876688855040.00 MB: 0", 0},
	    {"largest float lists nothing", std::numeric_limits<float>::max(), 100, nullptr, 0},
	    {"most negative row limit lists all", 1.0f, INT_MIN, "Textures >= 1.00 MB: 3", 3},
	    {"largest row limit lists all", 1.0f, INT_MAX, "Textures >= 1.00 MB: 3", 3},
	    {"negative row limit lists all", 1.0f, -5, "Textures >= 1.00 MB: 3", 3},
	};
	// Each case resets the content and the buffer, so rows and lines left by an earlier case are
	// not counted again.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		StandIn::FProjectContent::Reset();
		Subsystem->ReportBuffer.Empty();
		Subsystem->TextureAuditMinSizeMB = Case.MinSizeMB;
		Subsystem->TextureAuditMaxEntries = Case.MaxEntries;
		Content::Add({
		    Content::Texture(TEXT("/Game/T/T_A.T_A"), 1 * MiB),
		    Content::Texture(TEXT("/Game/T/T_B.T_B"), 2 * MiB),
		    Content::Texture(TEXT("/Game/T/T_C.T_C"), 3 * MiB),
		});

		Subsystem->RunTextureAudit();

		// The largest-float case skips the count-line text and checks only that no row is listed.
		if (Case.CountLine)
		{
			EXPECT_EQ(LineStartingWith("Textures >= "), Case.CountLine);
		}
		EXPECT_EQ(TextureRows().size(), Case.NumRows);
		// The scanned total is 3 in every case, because the threshold and the row limit only
		// filter the listing, never the scan.
		EXPECT_EQ(LineStartingWith("Total textures scanned: "), "Total textures scanned: 3");
	}
}

TEST_F(Hardening, MillionRecordProjectGivesACompleteReport)
{
	StandIn::FAssetRecord Record = Content::Texture(TEXT("/Game/T/T_0.T_0"), 2 * MiB);
	Record.PackageState = StandIn::EPackageState::Loaded;
	// Every record gets its own path, and its size is (Index % 1000) * 4096 bytes, so each of the
	// 1000 sizes occurs exactly 1000 times.
	for (int32 Index = 0; Index < 1000000; ++Index)
	{
		Record.ObjectPath = FString::Printf(TEXT("/Game/Bulk/T_%d.T_%d"), Index, Index);
		Record.EstimatedTotal.DedicatedVideo = (uint64)(Index % 1000) * 4096;
		StandIn::FProjectContent::AddAsset(Record);
	}

	Subsystem->RunFullOptimizationReport();

	EXPECT_EQ(LineStartingWith("Total textures scanned: "), "Total textures scanned: 1000000");
	// Sizes 0 .. 999 x 4 KiB, a thousand of each: 1000 x 4096 x 999 x 1000 / 2 bytes.
	EXPECT_EQ(LineStartingWith("Total texture memory (estimated): "), "Total texture memory (estimated): 1951171.88 MB");
	// 1 MB is 1048576 bytes, which is 256 x 4096, so sizes with Index % 1000 from 256 to 999
	// qualify: 744 sizes x 1000 records = 744000.
	EXPECT_EQ(LineStartingWith("Textures >= 1.00 MB: "), "Textures >= 1.00 MB: 744000");
	// The listing stops at 100 rows even though 744000 textures pass the threshold.
	EXPECT_EQ(TextureRows().size(), 100u);
	// The largest size is 999 x 4096 = 4091904 bytes, which is 3.90 MB. Of the thousand records of
	// that size, T_100999 has the smallest path when the paths are compared as text.
	EXPECT_EQ(TextureRows().front(), "  3.90 MB | 1024x1024 | 5 | /Game/Bulk/T_100999.T_100999");
	EXPECT_EQ(ReadFile(ReportFile()), ReportText());
}
