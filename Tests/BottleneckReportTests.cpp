/*
 * Checks the subsystem's bottleneck report, a fixed summary of ten lines. Each test calls
 * RunBottleneckReport on the fixture's Subsystem and compares the result with BottleneckLines. The
 * log capture must hold the table itself, and ReportText must hold the table joined by Joined. A
 * second run appends a second copy of the text rather than replacing the first. The text is the
 * same whether or not file writing is on, and whatever the log category's verbosity is.
 */
#include "StandIn/LogCategories.h"
#include "Support/PluginTestFixture.h"

namespace
{
	// The ten expected lines in order, including the empty one. Runs must match them byte for
	// byte, so any change to the report's wording must be made here too.
	const std::vector<std::string> BottleneckLines = {
	    "--- Bottleneck & Solvable Problems Summary ---",
	    "Common bottlenecks and fixes:",
	    "  1) GPU-bound: Reduce draw calls (merge static meshes, LODs), simplify shaders, lower shadow/reflection quality.",
	    "  2) CPU-bound: Reduce tick cost, use fewer dynamic lights, simplify physics/collision.",
	    "  3) Memory: Downsize textures, enable streaming, reduce material/texture duplication.",
	    "  4) Streaming: Ensure world textures are in streaming pools; avoid loading entire levels at once.",
	    "  5) Shader compilation hitches: Use 'Precompile Shaders' or cook with -SkipShaderCompilation=false for target.",
	    "",
	    "Use Unreal Insights / stat GPU / stat Game for live profiling.",
	    "Kestrane QORIN reports are saved under Saved/KestraneQORIN/ when bWriteReportToFile is true.",
	};

	// Appends every line with a line feed, Times times over. With Times 2 the result is 20 lines,
	// the ten-line block written twice.
	std::string Joined(const std::vector<std::string>& Lines, int Times)
	{
		std::string Text;
		for (int Run = 0; Run < Times; ++Run)
		{
			for (const std::string& Line : Lines)
			{
				Text += Line + "\n";
			}
		}
		return Text;
	}

	class BottleneckReport : public FPluginTest
	{
	};
} // namespace

TEST_F(BottleneckReport, WritesTheTenLinesToLogAndReportTextByteForByte)
{
	Subsystem->RunBottleneckReport();

	EXPECT_EQ(ReportText(), Joined(BottleneckLines, 1));
	// The raw message count is checked as well, so any message beyond the ten lines fails the test
	// even if LogLines filters it out.
	EXPECT_EQ(Log->LogLines(), BottleneckLines);
	EXPECT_EQ(Log->Messages.size(), BottleneckLines.size());
}

TEST_F(BottleneckReport, RunTwiceAppendsTwentyLinesAndWritesNoFile)
{
	Subsystem->RunBottleneckReport();
	Subsystem->RunBottleneckReport();

	EXPECT_EQ(ReportText(), Joined(BottleneckLines, 2));
	EXPECT_EQ(Log->LogLines().size(), 20u);
	// No Saved folder shows that neither run wrote a report file under the fixture's default
	// settings.
	EXPECT_FALSE(std::filesystem::exists(ProjectDir / "Saved"));
}

TEST_F(BottleneckReport, SavedFolderLineIsTheSameWhetherOrNotFilesAreWritten)
{
	Subsystem->bWriteReportToFile = false;
	Subsystem->RunBottleneckReport();

	EXPECT_EQ(ReportText(), Joined(BottleneckLines, 1));
}

TEST_F(BottleneckReport, LinesFilteredOutOfTheLogStillEnterTheReportText)
{
	FLogCategoryBase* Category = StandIn::FindLogCategory(FName(TEXT("LogKestraneQORIN")));
	ASSERT_NE(Category, nullptr);
	const ELogVerbosity::Type Before = Category->GetVerbosity();
	// At Warning verbosity the category hides the report's lines. The old verbosity is put back
	// straight after the run so that later tests see the category as it was.
	Category->SetVerbosity(ELogVerbosity::Warning);

	Subsystem->RunBottleneckReport();
	Category->SetVerbosity(Before);

	EXPECT_TRUE(Log->Messages.empty());
	EXPECT_EQ(ReportText(), Joined(BottleneckLines, 1));
}
