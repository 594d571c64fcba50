#pragma once

#include "CoreMinimal.h"
#include "Budgets.h"
#include "FullReportResult.h"
#include "GrowthCheck.h"

namespace KestraneQORIN
{
	// The run as JUnit XML, which CI test reporters read: one testsuite "KestraneQORIN" with the
	// report's time and the seconds the run took, a testcase "Report" that fails with the lines of
	// SaveFailures (a report or export that could not be saved), and one testcase per budget
	// checked, whose failure is the exceeded line, then one testcase per growth limit given (class
	// KestraneQORIN.Growth), failing with its exceeded lines or skipped with its reason. Characters
	// XML 1.0 forbids become U+FFFD.
	FString MakeReportJUnit(const FKestraneQORINFullReportResult& Report, const TArray<FKestraneQORINBudgetCheck>& Budgets,
	                        const TArray<FKestraneQORINGrowthJUnitCase>& GrowthCases, const TArray<FString>& SaveFailures, double Seconds);
} // namespace KestraneQORIN
