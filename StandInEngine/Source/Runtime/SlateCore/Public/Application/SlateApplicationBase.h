#pragma once

#include "CoreMinimal.h"
#include "Rendering/SlateRenderer.h"

// The part of the Slate application that SlateCore knows: its renderer.
class SLATECORE_API FSlateApplicationBase
{
public:
	virtual ~FSlateApplicationBase();

	FSlateRenderer* GetRenderer() const { return Renderer.Get(); }

protected:
	FSlateApplicationBase();

	TSharedPtr<FSlateRenderer> Renderer;
};
