#pragma once

// An editor subsystem of the tests' own, with one editable setting of each type the details panel
// edits, so the stand-in's editor services are tested without the plugin.
#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "FixtureEditorSubsystem.generated.h"

UCLASS()
class EDITORFIXTURE_API UFixtureEditorSubsystem : public UEditorSubsystem
{
	GENERATED_BODY()

public:
	/** A size in megabytes. */
	UPROPERTY(EditAnywhere, Category = "Fixture", meta = (ClampMin = "0.01", ClampMax = "100"))
	float SizeMB = 1.0f;

	/** A count; 0 means none. */
	UPROPERTY(EditAnywhere, Category = "Fixture", meta = (ClampMin = "0", ClampMax = "5000"))
	int32 Count = 100;

	/** A switch. */
	UPROPERTY(EditAnywhere, Category = "Fixture")
	bool bEnabled = true;
};
