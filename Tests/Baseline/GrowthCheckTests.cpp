// The growth check: a run against its baseline as both reports print their figures, the changes
// of the rows both list, the limits held as printed, the provenance, and what the exports get.
#include "Baseline.h"
#include "BaselineTestSupport.h"
#include "GrowthCheck.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace BaselineTest;

namespace
{
	// This path is printed in the first "Baseline:" line of every comparison.
	const char* const BaselinePath = "/ci/last-green/KestraneQORIN.json";

	// Builds a baseline in memory as ReadBaseline would leave it. Only version 2 and later get
	// provenance; a version 1 baseline leaves all three fields unset, which leads to the "Baseline
	// has no engineVersion, rhi, source" warning.
	FKestraneQORINBaseline MakeBaseline(int64 TotalBytes, const std::vector<FExportRow>& Rows, int32 Version = 2, float MinSizeMB = 1.0f)
	{
		FKestraneQORINBaseline Baseline;
		Baseline.Path = ToFString(BaselinePath);
		Baseline.Version = Version;
		Baseline.Project = TEXT("Golden");
		Baseline.Time = TEXT("2026-03-14T15:09:26");
		if (Version >= 2)
		{
			Baseline.EngineVersion = FString(TEXT("5.7.0-0+UE5"));
			Baseline.Rhi = FString(TEXT("D3D12"));
			Baseline.Source = FString(TEXT("loaded"));
		}
		Baseline.MinSizeMB = MinSizeMB;
		Baseline.TotalBytes = TotalBytes;
		for (const FExportRow& Row : Rows)
		{
			Baseline.Rows.Add({ToFString(Row.Path), Row.Bytes, Row.SizeX, Row.SizeY});
		}
		// As ReadBaseline leaves them.
		Baseline.Rows.Sort([](const FKestraneQORINBaselineRow& A, const FKestraneQORINBaselineRow& B) { return A.Path < B.Path; });
		return Baseline;
	}

	// The run's rows stay in the order given. NumAtThreshold counts every row, as if each one were
	// at or above the threshold.
	FKestraneQORINFullReportResult MakeRun(int64 TotalBytes, const std::vector<FExportRow>& Rows, float MinSizeMB = 1.0f)
	{
		FKestraneQORINFullReportResult Run;
		Run.Textures.MinSizeMB = MinSizeMB;
		Run.Textures.TotalBytes = TotalBytes;
		for (const FExportRow& Row : Rows)
		{
			FKestraneQORINTextureRow& Kept = Run.Textures.Rows.Emplace_GetRef();
			Kept.Path = ToFString(Row.Path);
			Kept.Bytes = Row.Bytes;
			Kept.SizeX = Row.SizeX;
			Kept.SizeY = Row.SizeY;
		}
		Run.Textures.NumAtThreshold = (int32)Rows.size();
		return Run;
	}

	// The fields are project, engineVersion, rhi and source, which is the order of the provenance
	// warnings. They equal MakeBaseline's version 2 values, so by default there are no provenance
	// warnings.
	FKestraneQORINRunProvenance ThisRun()
	{
		return {TEXT("Golden"), TEXT("5.7.0-0+UE5"), TEXT("D3D12"), TEXT("loaded")};
	}

	// Texts is indexed by EKestraneQORINGrowthLimit, so the three arguments must follow the enum's
	// order. A null leaves that limit unset. The text is kept next to the parsed number and is
	// what the error lines print: "12.49 MB", not a reformatted figure.
	FKestraneQORINGrowthLimits Limits(const char* TextureMB, const char* TexturePercent, const char* AssetMB)
	{
		FKestraneQORINGrowthLimits Given;
		const char* const Texts[] = {TextureMB, TexturePercent, AssetMB};
		for (int32 Index = 0; Index < (int32)EKestraneQORINGrowthLimit::Num; ++Index)
		{
			if (Texts[Index])
			{
				Given.Limits[Index] = FKestraneQORINBudgetLimit{std::stod(Texts[Index]), ToFString(Texts[Index])};
			}
		}
		return Given;
	}

	// The lines of one kind, in the order the result holds them.
	std::vector<std::string> LinesOf(const FKestraneQORINGrowthResult& Result, EKestraneQORINGrowthLineKind Kind)
	{
		std::vector<std::string> Lines;
		for (const FKestraneQORINGrowthLine& Line : Result.Lines)
		{
			if (Line.Kind == Kind)
			{
				Lines.push_back(ToUtf8(Line.Text));
			}
		}
		return Lines;
	}

	// Each line with the prefix of its kind ("Error: ", "Warning: ", or none for log lines), so
	// one vector shows both the order and the kinds.
	std::vector<std::string> AllLines(const FKestraneQORINGrowthResult& Result)
	{
		std::vector<std::string> Lines;
		for (const FKestraneQORINGrowthLine& Line : Result.Lines)
		{
			const char* Kind = Line.Kind == EKestraneQORINGrowthLineKind::Error ? "Error: " : Line.Kind == EKestraneQORINGrowthLineKind::Warning ? "Warning: " : "";
			Lines.push_back(Kind + ToUtf8(Line.Text));
		}
		return Lines;
	}

	// The pair the tables share: one texture grown 1024² -> 2048², one shrunk, one unchanged, one
	// moved, one removed, one added; the total grows 12.50 MB as printed (4 KiB more exactly).
	const std::vector<FExportRow> BaselineRows = {
	    {"/Game/A.A", MB(4), 1024, 1024}, {"/Game/B.B", MB(8), 2048, 1024}, {"/Game/C.C", MB(2), 512, 512}, {"/Game/Old/D.D", MB(3), 1024, 512}, {"/Game/E.E", MB(1.5), 512, 256},
	};
	// Row by row: A grows 12 MB and becomes 2048x2048, B shrinks 2 MB, C is unchanged, D moves
	// from Old to New at 3 MB, E (1.5 MB) is removed and F (1.25 MB) is new. The totals are set on
	// their own and are not sums of these rows.
	const std::vector<FExportRow> CurrentRows = {
	    {"/Game/A.A", MB(16), 2048, 2048}, {"/Game/B.B", MB(6), 2048, 1024}, {"/Game/C.C", MB(2), 512, 512}, {"/Game/New/D.D", MB(3), 1024, 512}, {"/Game/F.F", MB(1.25), 512, 256},
	};
	const int64 BaselineTotal = MB(100);
	// 4096 bytes is about 0.0039 MB, so the exact growth is 12.5039 MB and prints as 12.50.
	const int64 CurrentTotal = MB(112.5) + 4096;
} // namespace

// With no limits, the check still prints every line but runs no check. Changed rows are listed by
// size of delta, largest first; C is unchanged and not listed. The percent is 12.5039 / 100,
// printed as +12.50%.
TEST(GrowthCheck, PrintsTheComparisonAsTheReportsPrintTheirFigures)
{
	const FKestraneQORINGrowthResult Result =
	    KestraneQORIN::CompareWithBaseline(MakeBaseline(BaselineTotal, BaselineRows), MakeRun(CurrentTotal, CurrentRows), ThisRun(), FKestraneQORINGrowthLimits());

	EXPECT_EQ(AllLines(Result), (std::vector<std::string>{
	                                "Baseline: /ci/last-green/KestraneQORIN.json (2026-03-14T15:09:26, Golden)",
	                                "Growth: texture memory 100.00 MB -> 112.50 MB (+12.50 MB, +12.50%)",
	                                "Growth: 2 new, 1 grown, 1 shrunk, 2 removed",
	                                "  +12.00 MB | 1024x1024 -> 2048x2048 | /Game/A.A",
	                                // Equal deltas by path: a moved texture is one new and one removed.
	                                "  +3.00 MB | new | /Game/New/D.D",
	                                "  -3.00 MB | removed | /Game/Old/D.D",
	                                "  -2.00 MB | 2048x1024, shrunk | /Game/B.B",
	                                "  -1.50 MB | removed | /Game/E.E",
	                                "  +1.25 MB | new | /Game/F.F",
	                            }));
	EXPECT_FALSE(Result.IsExceeded());
	// No limits were given, so there are no checks.
	EXPECT_TRUE(Result.Checks.IsEmpty());
}

// A limit is exceeded only when the printed figure is strictly above it. So "12.5" and "12.50"
// hold although the exact growth is 12.5039, and "12.499" fails. AssetMB counts only A's growth
// (12) and the new rows New/D (3) and F (1.25); at "3", New/D is equal to the limit and holds.
TEST(GrowthCheck, EachLimitFailsOnlyAboveItsFigureAsPrinted)
{
	struct FCase
	{
		const char* TextureMB;
		const char* TexturePercent;
		const char* AssetMB;
		std::vector<std::string> Errors;
	};
	const FCase Cases[] = {
	    // Under, at, and over as printed: the exact growth is 12.5039 MB, printed 12.50.
	    {"13", nullptr, nullptr, {}},
	    {"12.50", nullptr, nullptr, {}},
	    {"12.5", nullptr, nullptr, {}},
	    {"12.49", nullptr, nullptr, {"Growth exceeded: TextureMB +12.50 MB > 12.49 MB"}},
	    {nullptr, "12.5", nullptr, {}},
	    {nullptr, "12.499", nullptr, {"Growth exceeded: TexturePercent +12.50% > 12.499%"}},
	    {nullptr, "0", nullptr, {"Growth exceeded: TexturePercent +12.50% > 0%"}},
	    // A grown texture by its growth, a new one by its size; nothing shrunk or removed counts.
	    {nullptr, nullptr, "12", {}},
	    {nullptr, nullptr, "11.99", {"Growth exceeded: AssetMB +12.00 MB > 11.99 MB (/Game/A.A)"}},
	    {nullptr, nullptr, "3", {"Growth exceeded: AssetMB +12.00 MB > 3 MB (/Game/A.A)"}},
	    {nullptr,
	     nullptr,
	     "1",
	     {"Growth exceeded: AssetMB +12.00 MB > 1 MB (/Game/A.A)", "Growth exceeded: AssetMB +3.00 MB > 1 MB (/Game/New/D.D)",
	      "Growth exceeded: AssetMB +1.25 MB > 1 MB (/Game/F.F)"}},
	    {"10", "10", "20", {"Growth exceeded: TextureMB +12.50 MB > 10 MB", "Growth exceeded: TexturePercent +12.50% > 10%"}},
	};
	const FKestraneQORINBaseline Baseline = MakeBaseline(BaselineTotal, BaselineRows);
	const FKestraneQORINFullReportResult Run = MakeRun(CurrentTotal, CurrentRows);
	for (const FCase& Case : Cases)
	{
		// A name such as "12.49/-/-" marks which case failed.
		const std::string Name =
		    std::string(Case.TextureMB ? Case.TextureMB : "-") + "/" + (Case.TexturePercent ? Case.TexturePercent : "-") + "/" + (Case.AssetMB ? Case.AssetMB : "-");
		const FKestraneQORINGrowthResult Result = KestraneQORIN::CompareWithBaseline(Baseline, Run, ThisRun(), Limits(Case.TextureMB, Case.TexturePercent, Case.AssetMB));

		EXPECT_EQ(LinesOf(Result, EKestraneQORINGrowthLineKind::Error), Case.Errors) << Name;
		EXPECT_EQ(Result.IsExceeded(), !Case.Errors.empty()) << Name;
		// The errors come last.
		ASSERT_FALSE(Result.Lines.IsEmpty());
		EXPECT_EQ(Result.Lines.Last().Kind == EKestraneQORINGrowthLineKind::Error, !Case.Errors.empty()) << Name;
		// The JUnit cases fail with exactly the lines the log has.
		std::vector<std::string> Failed;
		// Every limit was compared, so no JUnit case may be skipped.
		for (const FKestraneQORINGrowthJUnitCase& JUnitCase : KestraneQORIN::MakeGrowthJUnitCases(Result))
		{
			EXPECT_TRUE(JUnitCase.SkippedMessage.IsEmpty()) << Name;
			for (const FString& Line : JUnitCase.FailureLines)
			{
				Failed.push_back(ToUtf8(Line));
			}
		}
		EXPECT_EQ(Failed, Case.Errors) << Name;
	}
}

// A percent of zero has no value, so TexturePercent is skipped with a warning while TextureMB is
// still checked. The warning comes before the error.
TEST(GrowthCheck, ABaselineTotalOfZeroSkipsThePercentWithAWarning)
{
	const FKestraneQORINGrowthResult Result =
	    KestraneQORIN::CompareWithBaseline(MakeBaseline(0, {}), MakeRun(MB(5), {{"/Game/A.A", MB(5), 2048, 1024}}), ThisRun(), Limits("4", "1", nullptr));

	EXPECT_EQ(AllLines(Result), (std::vector<std::string>{
	                                "Baseline: /ci/last-green/KestraneQORIN.json (2026-03-14T15:09:26, Golden)",
	                                "Growth: texture memory 0.00 MB -> 5.00 MB (+5.00 MB, no percent of 0.00 MB)",
	                                "Growth: 1 new, 0 grown, 0 shrunk, 0 removed",
	                                "  +5.00 MB | new | /Game/A.A",
	                                "Warning: Growth: TexturePercent skipped, the baseline's texture memory is 0.00 MB",
	                                "Error: Growth exceeded: TextureMB +5.00 MB > 4 MB",
	                            }));
	// Checks are in limit order: [0] is TextureMB and [1] is TexturePercent.
	ASSERT_EQ(Result.Checks.Num(), 2);
	EXPECT_EQ(Result.Checks[1].Verdict, EKestraneQORINGrowthVerdict::Skipped);
	const TArray<FKestraneQORINGrowthJUnitCase> Cases = KestraneQORIN::MakeGrowthJUnitCases(Result);
	// The skipped JUnit case carries the text of the warning line.
	EXPECT_EQ(ToUtf8(Cases[1].SkippedMessage), "Growth: TexturePercent skipped, the baseline's texture memory is 0.00 MB");
}

TEST(GrowthCheck, RowsAreComparedFromTheLargerThresholdAndWithoutRegardToCase)
{
	// The baseline listed from 1 MB, this run from 2 MB: rows under 2 MB in either are no change.
	const FKestraneQORINGrowthResult Result = KestraneQORIN::CompareWithBaseline(
	    MakeBaseline(MB(10), {{"/Game/Small.Small", MB(1.5), 512, 512}, {"/Game/Big.Big", MB(4), 1024, 1024}}),
	    MakeRun(MB(10), {{"/game/big.big", MB(4), 1024, 1024}, {"/Game/Other.Other", MB(1.99), 512, 512}}, 2.0f), ThisRun(), Limits(nullptr, nullptr, "0"));

	// Index 2 is the third log line, the counts, after "Baseline:" and the texture memory line.
	EXPECT_EQ(LinesOf(Result, EKestraneQORINGrowthLineKind::Log)[2], "Growth: 0 new, 0 grown, 0 shrunk, 0 removed");
	EXPECT_EQ(LinesOf(Result, EKestraneQORINGrowthLineKind::Warning),
	          (std::vector<std::string>{"Baseline differs from this run: textureAuditMinSizeMB 1 in the baseline, 2 in this run"}));
	EXPECT_FALSE(Result.IsExceeded());
	// The threshold the rows were compared from is kept for the exports.
	EXPECT_EQ(Result.ComparedMinSizeMB, 2.0f);
}

// Each case has one limit that fails, to show that warnings never replace an error or stop the row
// comparison.
TEST(GrowthCheck, EachProvenanceDifferenceIsOneWarningAndTheComparisonStillRuns)
{
	struct FCase
	{
		int32 Version;
		FKestraneQORINRunProvenance Current;
		std::vector<std::string> Warnings;
	};
	// The second case changes all four fields, giving one warning each in the order of
	// FKestraneQORINRunProvenance.
	const FCase Cases[] = {
	    {2, ThisRun(), {}},
	    {2,
	     {TEXT("Other"), TEXT("5.8.0-0+UE5"), TEXT("Vulkan"), TEXT("registry")},
	     {"Baseline differs from this run: project Golden in the baseline, Other in this run",
	      "Baseline differs from this run: engineVersion 5.7.0-0+UE5 in the baseline, 5.8.0-0+UE5 in this run",
	      "Baseline differs from this run: rhi D3D12 in the baseline, Vulkan in this run", "Baseline differs from this run: source loaded in the baseline, registry in this run"}},
	    // An export from before the provenance fields: what it lacks is a warning, not a failure.
	    {1, ThisRun(), {"Baseline has no engineVersion, rhi, source (an export of version 1), so they are not compared"}},
	};
	for (const FCase& Case : Cases)
	{
		const FKestraneQORINGrowthResult Result = KestraneQORIN::CompareWithBaseline(MakeBaseline(BaselineTotal, BaselineRows, Case.Version), MakeRun(CurrentTotal, CurrentRows),
		                                                                             Case.Current, Limits("12.49", nullptr, nullptr));

		EXPECT_EQ(LinesOf(Result, EKestraneQORINGrowthLineKind::Warning), Case.Warnings);
		EXPECT_EQ(LinesOf(Result, EKestraneQORINGrowthLineKind::Error), (std::vector<std::string>{"Growth exceeded: TextureMB +12.50 MB > 12.49 MB"}));
		// A is still the one grown row, whatever the provenance warnings say.
		EXPECT_EQ(Result.NumGrown, 1);
	}
}

// Without a baseline there is nothing to compare. Only the limits that were given get a JUnit
// case: TexturePercent is null here, so there are two.
TEST(GrowthCheck, AMissingOptionalBaselineSkipsEveryLimitGiven)
{
	const FKestraneQORINGrowthResult Result =
	    KestraneQORIN::SkipGrowthLimits(TEXT("/ci/none.json"), TEXT("Baseline not found, so the growth limits are skipped: /ci/none.json"), Limits("1", nullptr, "2"));

	EXPECT_FALSE(Result.bCompared);
	EXPECT_FALSE(Result.IsExceeded());
	const TArray<FKestraneQORINGrowthJUnitCase> Cases = KestraneQORIN::MakeGrowthJUnitCases(Result);
	ASSERT_EQ(Cases.Num(), 2);
	EXPECT_EQ(ToUtf8(Cases[0].Name), "TextureMB");
	EXPECT_EQ(ToUtf8(Cases[1].Name), "AssetMB");
	EXPECT_EQ(ToUtf8(Cases[1].SkippedMessage), "Baseline not found, so the growth limits are skipped: /ci/none.json");
	// A skipped case has no failure lines.
	EXPECT_TRUE(Cases[1].FailureLines.IsEmpty());
}

// WriteBaselineJson writes a "baseline" field, so the test wraps it in an object of its own. A
// version 1 baseline still shows each provenance field's "current" value, with "differs" false.
TEST(GrowthCheck, TheJsonBaselineObjectHoldsTheFiguresAndVerdictsOfTheLines)
{
	const FKestraneQORINGrowthResult Result =
	    KestraneQORIN::CompareWithBaseline(MakeBaseline(BaselineTotal, BaselineRows, 1), MakeRun(CurrentTotal, CurrentRows), ThisRun(), Limits("12.49", "20", "11.99"));
	FString Json;
	TSharedRef<TJsonWriter<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>> Writer = TJsonWriterFactory<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>::Create(&Json);
	Writer->WriteObjectStart();
	KestraneQORIN::WriteBaselineJson(*Writer, Result);
	Writer->WriteObjectEnd();
	ASSERT_TRUE(Writer->Close());
	const std::string Text = ToUtf8(Json);

	// The MB figures are the printed ones: deltaMB is 12.5 and not 12.5039, while
	// currentTotalBytes is exact, MB(112.5) + 4096 = 117964800 + 4096 = 117968896. The 20% limit
	// holds. Only A is over 11.99, so "texturesOver" is 1.
	for (const char* Expected : {
	         "\"baseline\":\n\t{\n\t\t\"path\": \"/ci/last-green/KestraneQORIN.json\",\n\t\t\"compared\": true,\n\t\t\"version\": 1,",
	         "\"totalMB\": 100,\n\t\t\"totalBytes\": 104857600,\n\t\t\"currentTotalMB\": 112.5,\n\t\t\"currentTotalBytes\": 117968896,\n\t\t\"deltaMB\": "
	         "12.5,\n\t\t\"deltaPercent\": 12.5,",
	         "\"new\": 2,\n\t\t\"grown\": 1,\n\t\t\"shrunk\": 1,\n\t\t\"removed\": 2,",
	         "\"change\": \"grown\",\n\t\t\t\t\"path\": \"/Game/A.A\",\n\t\t\t\t\"deltaMB\": 12,\n\t\t\t\t\"baselineBytes\": 4194304,\n\t\t\t\t\"baselineSizeX\": 1024,",
	         "\"change\": \"new\",\n\t\t\t\t\"path\": \"/Game/New/D.D\",\n\t\t\t\t\"deltaMB\": 3,\n\t\t\t\t\"bytes\": 3145728,",
	         "\"name\": \"engineVersion\",\n\t\t\t\t\"current\": \"5.7.0-0+UE5\",\n\t\t\t\t\"differs\": false",
	         "\"name\": \"TextureMB\",\n\t\t\t\t\"limit\": 12.49,\n\t\t\t\t\"value\": 12.5,\n\t\t\t\t\"verdict\": \"exceeded\",\n\t\t\t\t\"exceeded\": true",
	         "\"name\": \"TexturePercent\",\n\t\t\t\t\"limit\": 20,\n\t\t\t\t\"value\": 12.5,\n\t\t\t\t\"verdict\": \"held\",\n\t\t\t\t\"exceeded\": false",
	         "\"name\": \"AssetMB\",\n\t\t\t\t\"limit\": 11.99,\n\t\t\t\t\"value\": 12,\n\t\t\t\t\"verdict\": \"exceeded\",\n\t\t\t\t\"exceeded\": "
	         "true,\n\t\t\t\t\"texturesOver\": 1",
	     })
	{
		EXPECT_NE(Text.find(Expected), std::string::npos) << Expected << "\nin\n" << Text;
	}
	// A removed texture has no side of this run.
	const size_t Removed = Text.find("\"change\": \"removed\"");
	ASSERT_NE(Removed, std::string::npos);
	// The search runs from the removed entry up to its first '}'. The find is case-sensitive, so
	// "baselineSizeX" does not match "\"sizeX\"".
	EXPECT_EQ(Text.substr(Removed, Text.find('}', Removed) - Removed).find("\"sizeX\""), std::string::npos);
}

TEST(GrowthCheck, AReadBaselineComparedWithItsOwnRunShowsNoGrowth)
{
	// The reader and the check together, on an export written as the commandlet writes one.
	FExport Export;
	Export.TotalBytes = CurrentTotal;
	Export.Rows = CurrentRows;
	// The process id keeps parallel runs from sharing the file.
	const std::filesystem::path Path = std::filesystem::temp_directory_path() / ("KestraneQORINBaselineSame" + std::to_string(::getpid()) + ".json");
	WriteBytes(Path, MakeExportJson(Export));
	FKestraneQORINBaseline Baseline;
	FString Line;
	ASSERT_EQ(KestraneQORIN::ReadBaseline(ToFString(Path.string()), false, Baseline, Line), EKestraneQORINBaselineRead::Read) << ToUtf8(Line);
	// The file is removed as soon as it has been read, before any assertion below can end the
	// test.
	std::filesystem::remove(Path);

	// All three limits at 0 hold, because every figure is exactly 0 and a limit fails only when
	// the figure is strictly above it.
	const FKestraneQORINGrowthResult Result = KestraneQORIN::CompareWithBaseline(Baseline, MakeRun(CurrentTotal, CurrentRows), ThisRun(), Limits("0", "0", "0"));

	// Index 1 is the texture memory line. A total read from the file equals the run's total to the
	// byte.
	EXPECT_EQ(LinesOf(Result, EKestraneQORINGrowthLineKind::Log)[1], "Growth: texture memory 112.50 MB -> 112.50 MB (+0.00 MB, +0.00%)");
	EXPECT_EQ(LinesOf(Result, EKestraneQORINGrowthLineKind::Log)[2], "Growth: 0 new, 0 grown, 0 shrunk, 0 removed");
	EXPECT_FALSE(Result.IsExceeded());
}
