#pragma once

#include "CoreMinimal.h"
#include "Application/SlateApplicationBase.h"

// The Slate application, which exists once the editor's user interface is up; a commandlet or a
// headless run has none.
class SLATE_API FSlateApplication : public FSlateApplicationBase
{
public:
	virtual ~FSlateApplication() override;

	static bool IsInitialized();
	static FSlateApplication& Get();

	// False while the application runs outside its normal loop, e.g. stopped at a script breakpoint.
	bool IsNormalExecution() const;

protected:
	FSlateApplication();
};
