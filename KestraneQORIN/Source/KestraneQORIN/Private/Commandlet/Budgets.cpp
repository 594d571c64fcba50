/*
 * Holds a full report's figures to command-line budgets. BudgetFigureOf picks the figure for each
 * budget, and CheckBudget compares it with the limit. DescribeExceededBudget then writes the line
 * for a failed check. Megabyte budgets are compared and printed in megabytes, and count budgets as
 * raw counts.
 */
#include "Budgets.h"

#include "ReportMegabytes.h"

namespace
{
	// Bytes for the two megabyte budgets, a count for the rest; Num has no figure and gives 0.
	int64 BudgetFigureOf(EKestraneQORINBudget Budget, const FKestraneQORINFullReportResult& Report)
	{
		switch (Budget)
		{
		case EKestraneQORINBudget::TextureMB:
			return Report.Textures.TotalBytes;
		case EKestraneQORINBudget::LargestTextureMB:
			return Report.Textures.LargestBytes;
		case EKestraneQORINBudget::LargeTextures:
			return Report.Textures.NumAtThreshold;
		case EKestraneQORINBudget::NonStreaming:
			return Report.Textures.NumNonStreamingNonUI;
		case EKestraneQORINBudget::ExpensiveMaterials:
			return Report.Materials.NumExpensive;
		case EKestraneQORINBudget::Num:
			break;
		}
		return 0;
	}

	// A megabyte figure as the report and the exceeded line print it, so a budget copied from a
	// report holds against that report.
	FString PrintBudgetMegabytes(int64 Bytes)
	{
		// Two decimals, the report's own format, so "51.92" here matches the report's line.
		return FString::Printf(TEXT("%.2f"), KestraneQORIN::BytesToMB(Bytes));
	}
} // namespace

const TCHAR* KestraneQORIN::GetBudgetName(EKestraneQORINBudget Budget)
{
	switch (Budget)
	{
	case EKestraneQORINBudget::TextureMB:
		return TEXT("TextureMB");
	case EKestraneQORINBudget::LargestTextureMB:
		return TEXT("LargestTextureMB");
	case EKestraneQORINBudget::LargeTextures:
		return TEXT("LargeTextures");
	case EKestraneQORINBudget::NonStreaming:
		return TEXT("NonStreaming");
	case EKestraneQORINBudget::ExpensiveMaterials:
		return TEXT("ExpensiveMaterials");
	case EKestraneQORINBudget::Num:
		break;
	}
	// Num is only the count of budgets, so it has no option name.
	return TEXT("");
}

bool KestraneQORIN::IsMegabyteBudget(EKestraneQORINBudget Budget)
{
	return Budget == EKestraneQORINBudget::TextureMB || Budget == EKestraneQORINBudget::LargestTextureMB;
}

FKestraneQORINBudgetCheck KestraneQORIN::CheckBudget(EKestraneQORINBudget Budget, const FKestraneQORINBudgetLimit& Limit, const FKestraneQORINFullReportResult& Report)
{
	FKestraneQORINBudgetCheck Check;
	Check.Budget = Budget;
	Check.Value = BudgetFigureOf(Budget, Report);
	Check.Limit = Limit;
	// The bytes are turned into megabytes as the report prints them, not left as exact bytes, so a
	// total printed as 50.00 is held to -BudgetTextureMB=50 by that printed figure.
	const double Figure = IsMegabyteBudget(Budget) ? KestraneQORIN::BytesToPrintedMB(Check.Value) : (double)Check.Value;
	// Strictly above: a figure equal to its budget passes.
	Check.bExceeded = Figure > Limit.Limit;
	return Check;
}

FString KestraneQORIN::DescribeExceededBudget(const FKestraneQORINBudgetCheck& Check)
{
	if (IsMegabyteBudget(Check.Budget))
	{
		// The limit is repeated as typed (Limit.Text), so "50" stays "50" rather than being
		// reformatted.
		return FString::Printf(TEXT("Budget exceeded: %s %s MB > %s MB"), GetBudgetName(Check.Budget), *PrintBudgetMegabytes(Check.Value), *Check.Limit.Text);
	}
	return FString::Printf(TEXT("Budget exceeded: %s %lld > %s"), GetBudgetName(Check.Budget), (long long)Check.Value, *Check.Limit.Text);
}
