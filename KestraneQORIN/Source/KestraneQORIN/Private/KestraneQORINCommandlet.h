#pragma once

#include "CoreMinimal.h"
#include "Commandlets/Commandlet.h"
#include "KestraneQORINCommandlet.generated.h"

/**
 * Runs the full optimization report in a build pipeline, holds its figures to budgets and exports them as JSON and CSV.
 * UnrealEditor-Cmd <Project>.uproject -run=KestraneQORIN [options] -unattended -nullrhi
 */
UCLASS()
class UKestraneQORINCommandlet : public UCommandlet
{
	GENERATED_BODY()

public:
	UKestraneQORINCommandlet();

	// 0 when every budget holds, 1 when one is exceeded or a file could not be saved, 2 for a bad
	// option.
	virtual int32 Main(const FString& Params) override;
};
