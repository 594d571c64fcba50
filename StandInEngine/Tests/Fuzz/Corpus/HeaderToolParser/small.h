/*
 * A minimal UCLASS header with a commented, renamed function and a defaulted property clamped
 * through meta.
 */
#pragma once
#include "CoreMinimal.h"
#include "Small.generated.h"

/** A class. */
UCLASS()
class SMALL_API USmall : public UObject
{
	GENERATED_BODY()

public:
	/** Runs. */
	UFUNCTION(BlueprintCallable, Category = "Small", meta = (DisplayName = "Run It"))
	void Run();

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Small", meta = (ClampMin = "0"))
	int32 Count = 3;
};
