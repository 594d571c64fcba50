#pragma once

#include "CoreMinimal.h"

// What kind of box a builder makes.
enum class EMultiBoxType : uint8
{
	MenuBar,
	ToolBar,
	VerticalToolBar,
	SlimHorizontalToolBar,
	UniformToolBar,
	Menu,
	ButtonRow,
};

// Names the saved user customisation of a toolbar; None for a toolbar that has none.
struct SLATE_API FMultiBoxCustomization
{
	static const FMultiBoxCustomization None;

	explicit FMultiBoxCustomization(const FName InCustomizationName)
	    : CustomizationName(InCustomizationName)
	{
	}

	FName GetCustomizationName() const { return CustomizationName; }

private:
	FName CustomizationName;
};
