/*
 * Maps each budget to one figure of a full report, gives each budget a name by which it is looked
 * up, and checks a limit against that figure. FindBudget matches a name against every budget's
 * name, CheckBudget reads the figure through FigureOf and compares it, and DescribeExceededBudget
 * prints the result of a check. The two megabyte budgets hold bytes and compare them with the
 * limit converted to bytes; every other budget compares a count with the limit directly.
 */
#include "ReportBudgets.h"

#include "ReportMegabytes.h"

namespace
{
	// The report figure a budget is checked against; Num gives 0.
	int64 FigureOf(EKestraneQORINBudget Budget, const FKestraneQORINFullReportResult& Report)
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
	return TEXT("");
}

bool KestraneQORIN::IsMegabyteBudget(EKestraneQORINBudget Budget)
{
	return Budget == EKestraneQORINBudget::TextureMB || Budget == EKestraneQORINBudget::LargestTextureMB;
}

bool KestraneQORIN::FindBudget(const FString& Name, EKestraneQORINBudget& OutBudget)
{
	// Walks every budget below Num, so Num's empty name is never matched.
	for (uint8 Index = 0; Index < (uint8)EKestraneQORINBudget::Num; ++Index)
	{
		const EKestraneQORINBudget Budget = (EKestraneQORINBudget)Index;
		if (Name.Equals(GetBudgetName(Budget), ESearchCase::IgnoreCase))
		{
			OutBudget = Budget;
			return true;
		}
	}
	return false;
}

FKestraneQORINBudgetCheck KestraneQORIN::CheckBudget(EKestraneQORINBudget Budget, double Limit, const FKestraneQORINFullReportResult& Report)
{
	FKestraneQORINBudgetCheck Check;
	Check.Budget = Budget;
	// Bytes for the two megabyte budgets, a count for the rest.
	Check.Value = FigureOf(Budget, Report);
	Check.Limit = Limit;
	// Bytes against the budget in bytes, so a texture of exactly the budget holds it.
	Check.bExceeded = IsMegabyteBudget(Budget) ? (double)Check.Value > Limit * KestraneQORIN::BytesPerMB : (double)Check.Value > Limit;
	return Check;
}

FString KestraneQORIN::DescribeExceededBudget(const FKestraneQORINBudgetCheck& Check)
{
	if (IsMegabyteBudget(Check.Budget))
	{
		// With a limit of 1.0 and a value of 1048577 bytes, this prints 1.00 MB > 1.00 MB, because
		// both figures are rounded to two decimals.
		return FString::Printf(TEXT("Budget exceeded: %s %.2f MB > %.2f MB"), GetBudgetName(Check.Budget), (double)Check.Value / KestraneQORIN::BytesPerMB, Check.Limit);
	}
	// Value and limit are cut to int32 here, so a limit of 2.5 exceeded by 3 prints 3 > 2.
	return FString::Printf(TEXT("Budget exceeded: %s %d > %d"), GetBudgetName(Check.Budget), (int32)Check.Value, (int32)Check.Limit);
}
