#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

// One material the audit examined, as the exports write it.
struct FKestraneQORINMaterialRow
{
	FString Path;
	EBlendMode BlendMode = BLEND_Opaque;
	bool bTwoSided = false;
	bool bExpensive = false;
};

// What one shader/material audit measured, before any of it is printed.
struct FKestraneQORINMaterialAuditResult
{
	// Materials that loaded and were examined.
	int32 NumScanned = 0;
	// Records listed that did not load as a material, so were not examined.
	int32 NumLoadFailures = 0;
	int32 NumExpensive = 0;

	// Every material examined, in the registry's order; empty unless the audit was asked for rows.
	TArray<FKestraneQORINMaterialRow> Rows;
};
