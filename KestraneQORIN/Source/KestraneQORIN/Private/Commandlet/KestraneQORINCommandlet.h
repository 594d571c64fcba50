#pragma once

#include "CoreMinimal.h"
#include "Commandlets/Commandlet.h"
#include "KestraneQORINCommandlet.generated.h"

/**
 * Runs the full optimization report in a build pipeline, holds its figures to budgets and exports them as JSON, CSV and JUnit XML.
 * UnrealEditor-Cmd <Project>.uproject -run=KestraneQORIN -AllowCommandletRendering -unattended [options]; -help lists the options.
 */
UCLASS()
class UKestraneQORINCommandlet : public UCommandlet
{
	GENERATED_BODY()

public:
	UKestraneQORINCommandlet();

	// 0 when every budget holds (or for -help), 1 when one is exceeded or a file could not be
	// saved, 2 for a bad option or a run without a renderer.
	virtual int32 Main(const FString& Params) override;
};
