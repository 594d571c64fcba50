#pragma once

#include "CoreMinimal.h"
#include "Budgets.h"
#include "FullReportResult.h"
#include "GrowthCheck.h"

namespace KestraneQORIN
{
	// The full report's figures, every texture row at or above the threshold, every material row and
	// the budgets checked, as pretty-printed JSON for dashboards, with where its figures came from
	// (Provenance) and, when the run had a baseline, the growth since it.
	FString MakeReportJson(const FKestraneQORINFullReportResult& Report, const TArray<FKestraneQORINBudgetCheck>& Budgets, const FKestraneQORINRunProvenance& Provenance,
	                       const FKestraneQORINGrowthResult* Growth);

	// What the export says of this run: the project, the engine's version, the renderer's name
	// ("none" without one) and where the texture figures came from.
	FKestraneQORINRunProvenance GetRunProvenance(bool bFromRegistry);
} // namespace KestraneQORIN
