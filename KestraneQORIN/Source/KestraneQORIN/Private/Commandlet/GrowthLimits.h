#pragma once

#include "CoreMinimal.h"
#include "Budgets.h"

// How far a figure may grow since the baseline run, in the order they are checked.
enum class EKestraneQORINGrowthLimit : uint8
{
	// Growth of the total texture memory, in MB as printed.
	TextureMB,
	// The same growth as a percent of the baseline's total (5 means 5 %).
	TexturePercent,
	// Growth of any one texture both runs list, or the size of a new one, in MB as printed.
	AssetMB,
	Num,
};

// The growth limits as the command line gives them (the number as typed, for the lines).
struct FKestraneQORINGrowthLimits
{
	TOptional<FKestraneQORINBudgetLimit> Limits[(int32)EKestraneQORINGrowthLimit::Num];
};

namespace KestraneQORIN
{
	// The limit's name as its option spells it after "MaxGrowth", e.g. "TexturePercent".
	const TCHAR* GetGrowthLimitName(EKestraneQORINGrowthLimit Limit);
} // namespace KestraneQORIN
