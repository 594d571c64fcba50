#pragma once

// A small module header with what the plugin's own header does not use: an abstract base, virtual
// and const functions, protected and private properties, a class's own constructor and destructor.
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Widget.generated.h"

UCLASS(Abstract, MinimalAPI)
class UWidgetBase : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	virtual void Tick() {}
};

/**
 * A widget, "quoted" and \ slashed.
 */
UCLASS(BlueprintType)
class FIXTURE_API UWidget : public UWidgetBase
{
	GENERATED_BODY()

public:
	UWidget();
	virtual ~UWidget() override;

	/** Counts a tick. */
	UFUNCTION(CallInEditor)
	virtual void Tick() override { ++Ticks; }

	UFUNCTION()
	void Peek() const;

	static inline int32 Destroyed = 0;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (ClampMin = "-1.5"))
	float Scale = 1.0f;

private:
	UPROPERTY(VisibleAnywhere)
	int32 Ticks = 0;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, meta = (AllowPrivateAccess = "true"))
	bool bHidden{false};
};
