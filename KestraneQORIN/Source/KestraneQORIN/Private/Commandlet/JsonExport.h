#pragma once

#include "CoreMinimal.h"
#include "Budgets.h"
#include "FullReportResult.h"

namespace KestraneQORIN
{
	// The full report's figures, every texture row at or above the threshold, every material row and
	// the budgets checked, as pretty-printed JSON for dashboards.
	FString MakeReportJson(const FKestraneQORINFullReportResult& Report, const TArray<FKestraneQORINBudgetCheck>& Budgets);
} // namespace KestraneQORIN
