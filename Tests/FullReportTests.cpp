/*
 * Tests for the full optimization report and the single audits, driven through the subsystem. Each
 * test fills the project content with the fixture's helpers, runs a report and compares the report
 * text with a golden file, the saved report file and the log. The report text, the saved file and
 * the logged lines must agree line for line, except for one trailing "Report saved to: " log line.
 * Single audits append to ReportBuffer, while the full report starts from an empty buffer. The
 * file name and the report's time line each take their own clock reading.
 */
#include "Containers/StringConv.h"
#include "StandIn/LocalClock.h"
#include "Support/ContentFixture.h"
#include "Support/GoldenFile.h"
#include "Support/GoldenProject.h"

#include <algorithm>

namespace
{
	class FullReport : public FContentTest
	{
	protected:
		// Drops a final "Report saved to: " line, which the log has and the report text does not,
		// so the two can be compared whole. Any earlier line is kept, and an empty log stays
		// empty.
		std::vector<std::string> LoggedLines() const
		{
			std::vector<std::string> Lines = Log->LogLines();
			// rfind with start position 0 can only match at index 0, so this is a starts-with
			// test.
			if (!Lines.empty() && Lines.back().rfind("Report saved to: ", 0) == 0)
			{
				Lines.pop_back();
			}
			return Lines;
		}
	};
} // namespace

TEST_F(FullReport, MixedProjectReportMatchesTheGoldenFile)
{
	AddGoldenProject();

	Subsystem->RunFullOptimizationReport();

	EXPECT_TRUE(MatchesGolden(ReportText(), "FullReport.txt"));
	// The saved file's name is built from a clock reading (see the last test), so this exact name
	// holds only for the reading the fixture's clock gives.
	EXPECT_EQ(ReadFile(ReportFolder() / "QORIN_Report_20260314_150926.txt"), ReportText());
	// With the saved-file line removed, the log must hold exactly the report text's lines in the
	// same order.
	EXPECT_EQ(LoggedLines(), SplitLines(ReportText()));
}

TEST_F(FullReport, AVirtualTextureIsCountedApartOnItsOwnLineAsItsGoldenFileHolds)
{
	// Given the golden project and one virtual texture
	AddGoldenProject("VirtualTextureProject");

	Subsystem->RunFullOptimizationReport();

	// Then the texture is scanned and has its line, and every other line is the golden project's
	EXPECT_TRUE(MatchesGolden(ReportText(), "VirtualTextureReport.txt"));
	// The checks below show that the virtual texture adds one line and raises the scanned count,
	// and changes nothing else. It must sit right after the non-streaming line. Removing it and
	// raising the base golden's count from 12 to 13 must give that golden file line for line.
	std::vector<std::string> Lines = SplitLines(ReportText());
	const auto VirtualLine = std::find(Lines.begin(), Lines.end(), "Virtual textures: 1 (96.45 MB at full residency; they use the virtual texture pool, not the memory above)");
	ASSERT_NE(VirtualLine, Lines.end());
	EXPECT_EQ(*(VirtualLine - 1), "Non-streaming (non-UI) textures: 3 (consider enabling streaming for large textures)");
	Lines.erase(VirtualLine);
	std::vector<std::string> Golden = SplitLines(GoldenReport("FullReport.txt"));
	// std::replace changes only a line equal to the whole string, so the comparison below holds
	// only while the base golden file counts exactly 12 textures.
	std::replace(Golden.begin(), Golden.end(), std::string("Total textures scanned: 12"), std::string("Total textures scanned: 13"));
	EXPECT_EQ(Lines, Golden);
}

TEST_F(FullReport, EmptyProjectReportsZeroEverywhereAsItsGoldenFileHolds)
{
	// No content is added, so every count in the report comes from an empty project.
	Subsystem->RunFullOptimizationReport();

	EXPECT_TRUE(MatchesGolden(ReportText(), "EmptyProjectReport.txt"));
	// The file the report wrote must hold the same text as the buffer, with no extra trailing
	// line.
	EXPECT_EQ(ReadFile(ReportFile()), ReportText());
}

TEST_F(FullReport, SingleAuditsAppendToTheReportTextAndTheFullReportStartsAfresh)
{
	// One 2 MiB texture and one translucent material give each audit something to list and flag.
	Content::Add({Content::Texture(TEXT("/Game/Textures/T_A.T_A"), 2 * 1048576ull), Content::Material(TEXT("/Game/Materials/M_A.M_A"), BLEND_Translucent)});
	Subsystem->RunTextureAudit();
	// Each audit's output is captured on its own, and the buffer is cleared in between, so the
	// expected concatenation can be built below.
	const std::vector<std::string> TextureAudit = ReportLines();
	Subsystem->ReportBuffer.Empty();
	Subsystem->RunShaderMaterialAudit();
	const std::vector<std::string> MaterialAudit = ReportLines();
	Subsystem->ReportBuffer.Empty();

	// Running each audit twice, with no clearing, shows that repeated audits append rather than
	// replace.
	Subsystem->RunTextureAudit();
	Subsystem->RunTextureAudit();
	Subsystem->RunShaderMaterialAudit();
	Subsystem->RunShaderMaterialAudit();

	std::vector<std::string> Expected;
	// The order texture, texture, material, material follows the order of the calls above.
	for (const std::vector<std::string>* Audit : {&TextureAudit, &TextureAudit, &MaterialAudit, &MaterialAudit})
	{
		Expected.insert(Expected.end(), Audit->begin(), Audit->end());
	}
	// Pins the texture audit at 14 lines, so a change in its length fails here as well as in the
	// comparison below.
	EXPECT_EQ(TextureAudit.size(), 14u);
	EXPECT_EQ(ReportLines(), Expected);

	// The buffer now holds four audits; the full report must replace them, so its header comes
	// first and each section heading appears once.
	Subsystem->RunFullOptimizationReport();

	const std::vector<std::string> Lines = ReportLines();
	EXPECT_EQ(Lines.front(), "========== Kestrane QORIN - Full Optimization Report ==========");
	EXPECT_EQ(std::count(Lines.begin(), Lines.end(), "--- Texture Audit ---"), 1);
	EXPECT_EQ(std::count(Lines.begin(), Lines.end(), "--- Shader / Material Audit ---"), 1);
}

TEST_F(FullReport, FileNameAndTimeLineEachReadTheClock)
{
	// The second reading falls in the next second, as it can on a real clock.
	const FDateTime Readings[] = {FDateTime(2026, 3, 14, 15, 9, 26, 999), FDateTime(2026, 3, 14, 15, 9, 27, 0)};
	int32 NumReadings = 0;
	// The lambda counts calls and returns Readings[min(n, 1)], so a third or later reading would
	// repeat the second one.
	StandIn::SetLocalClock([&]() { return Readings[std::min(NumReadings++, 1)]; });

	Subsystem->RunFullOptimizationReport();

	EXPECT_EQ(NumReadings, 2);
	EXPECT_EQ(StringConv::Utf16ToUtf8(Subsystem->ReportFileName.GetStdView()), "QORIN_Report_20260314_150926.txt");
	EXPECT_EQ(ReportLines().at(1), "2026.03.14-15.09.27");
	EXPECT_EQ(ReadFile(ReportFolder() / "QORIN_Report_20260314_150926.txt"), ReportText());
}
