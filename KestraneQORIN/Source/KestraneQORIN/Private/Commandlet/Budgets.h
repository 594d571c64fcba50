#pragma once

#include "CoreMinimal.h"
#include "FullReportResult.h"

// The figures of a full report that a build can hold to a budget, in the order they are checked.
enum class EKestraneQORINBudget : uint8
{
	// Total estimated texture memory.
	TextureMB,
	// The largest single texture.
	LargestTextureMB,
	// Textures at or above the size threshold.
	LargeTextures,
	// Non-streaming textures outside the UI group.
	NonStreaming,
	ExpensiveMaterials,
	Num,
};

// A budget as the command line gives it.
struct FKestraneQORINBudgetLimit
{
	// Megabytes for a megabyte budget, a count otherwise.
	double Limit = 0.0;
	// The number as typed, which the exceeded line repeats.
	FString Text;
};

// One budget held against the report's figure.
struct FKestraneQORINBudgetCheck
{
	EKestraneQORINBudget Budget = EKestraneQORINBudget::TextureMB;
	// Bytes for a megabyte budget, a count otherwise.
	int64 Value = 0;
	FKestraneQORINBudgetLimit Limit;
	// Only a figure above its budget fails it; a megabyte figure as the report prints it.
	bool bExceeded = false;
};

namespace KestraneQORIN
{
	// The budget's name as its option spells it after "Budget", e.g. "TextureMB".
	const TCHAR* GetBudgetName(EKestraneQORINBudget Budget);
	// Megabyte budgets are held against the figure in megabytes; the others are counts.
	bool IsMegabyteBudget(EKestraneQORINBudget Budget);

	FKestraneQORINBudgetCheck CheckBudget(EKestraneQORINBudget Budget, const FKestraneQORINBudgetLimit& Limit, const FKestraneQORINFullReportResult& Report);
	// "Budget exceeded: TextureMB 51.92 MB > 50 MB", or with counts "... LargeTextures 9 > 4": the
	// figure as the report prints it, the budget as given.
	FString DescribeExceededBudget(const FKestraneQORINBudgetCheck& Check);
} // namespace KestraneQORIN
