#include "Support/CommandletFixture.h"
#include "Support/GoldenProject.h"

// The commandlet's budgets: a figure fails its budget only when it is above it as the report prints
// it, so a budget copied from a report holds against that report.
using CommandletBudgets = FCommandletTest;

TEST_F(CommandletBudgets, AFigureFailsItsBudgetWhenAboveItAsPrintedAndEachExceededOneLogsALine)
{
	// The golden project: 54438571 texture bytes (51.91667 MB, printed 51.92), the largest 22369621
	// (21.33333 MB, printed 21.33), 9 at 1 MB, 3 non-streaming, 6 expensive materials.
	struct FCase
	{
		const char* Options;
		int32 ExitCode;
		std::vector<std::string> Exceeded;
		const char* Summary;
	};
	const FCase Cases[] = {
	    {"", 0, {}, "Budgets: 0 checked, 0 exceeded"},
	    {"-BudgetTextureMB=51.92 -BudgetLargestTextureMB=21.33 -BudgetLargeTextures=9 -BudgetNonStreaming=3 -BudgetExpensiveMaterials=6", 0, {}, "Budgets: 5 checked, 0 exceeded"},
	    {"-BudgetTextureMB=51.91", 1, {"Budget exceeded: TextureMB 51.92 MB > 51.91 MB"}, "Budgets: 1 checked, 1 exceeded"},
	    // Above the exact figure, below the printed one.
	    {"-BudgetTextureMB=51.919", 1, {"Budget exceeded: TextureMB 51.92 MB > 51.919 MB"}, "Budgets: 1 checked, 1 exceeded"},
	    {"-BudgetLargestTextureMB=21.329", 1, {"Budget exceeded: LargestTextureMB 21.33 MB > 21.329 MB"}, "Budgets: 1 checked, 1 exceeded"},
	    // The largest texture counts whether or not it reaches the threshold.
	    {"-MinSizeMB=100 -BudgetLargestTextureMB=21.32", 1, {"Budget exceeded: LargestTextureMB 21.33 MB > 21.32 MB"}, "Budgets: 1 checked, 1 exceeded"},
	    {"-BudgetLargeTextures=8", 1, {"Budget exceeded: LargeTextures 9 > 8"}, "Budgets: 1 checked, 1 exceeded"},
	    {"-budgetnonstreaming=2", 1, {"Budget exceeded: NonStreaming 3 > 2"}, "Budgets: 1 checked, 1 exceeded"},
	    {"-BudgetExpensiveMaterials=+5", 1, {"Budget exceeded: ExpensiveMaterials 6 > +5"}, "Budgets: 1 checked, 1 exceeded"},
	    {"-BudgetLargeTextures=2147483647 -BudgetTextureMB=0.0", 1, {"Budget exceeded: TextureMB 51.92 MB > 0.0 MB"}, "Budgets: 2 checked, 1 exceeded"},
	    {"-BudgetNonStreaming=0 -BudgetTextureMB=50 -BudgetLargeTextures=100 -BudgetExpensiveMaterials=0",
	     1,
	     {"Budget exceeded: TextureMB 51.92 MB > 50 MB", "Budget exceeded: NonStreaming 3 > 0", "Budget exceeded: ExpensiveMaterials 6 > 0"},
	     "Budgets: 4 checked, 3 exceeded"},
	};
	AddGoldenProject();
	for (const FCase& Case : Cases)
	{
		Log->Messages.clear();

		EXPECT_EQ(Run(Case.Options), Case.ExitCode) << Case.Options;

		EXPECT_EQ(Errors(), Case.Exceeded) << Case.Options;
		EXPECT_EQ(LogLinesStartingWith("Budgets: "), std::vector<std::string>{Case.Summary}) << Case.Options;
	}
	// An exceeded budget still leaves the whole report.
	EXPECT_EQ(ReadFile(ReportPath()), GoldenReport("FullReport.txt"));
}

TEST_F(CommandletBudgets, TheJsonGivesEachBudgetsFigureInMegabytesWithItsBytesAndTheSameVerdict)
{
	AddGoldenProject();

	EXPECT_EQ(Run("-Json -BudgetTextureMB=51.919 -BudgetLargestTextureMB=21.33 -BudgetNonStreaming=3"), 1);

	const std::string Json = ReadFile(BesideReport(".json"));
	for (const char* Expected : {"\"name\": \"TextureMB\",\n\t\t\t\"value\": 51.916666984", "\"valueBytes\": 54438571,\n\t\t\t\"budget\": 51.91", "\"exceeded\": true",
	                             "\"name\": \"LargestTextureMB\",\n\t\t\t\"value\": 21.333333015", "\"valueBytes\": 22369621,", "\"budget\": 21.3",
	                             "\"name\": \"NonStreaming\",\n\t\t\t\"value\": 3,\n\t\t\t\"budget\": 3,\n\t\t\t\"exceeded\": false"})
	{
		EXPECT_NE(Json.find(Expected), std::string::npos) << Expected << "\n" << Json;
	}
	EXPECT_EQ(Json.find("\"exceeded\": true"), Json.rfind("\"exceeded\": true")) << "only TextureMB fails";
}
