#pragma once

#include "StandIn/MultiBoxInspection.h"
#include "Widgets/SWidget.h"

// The widget MakeWidget returns: it holds the built box for whoever shows or inspects it.
class SMultiBoxWidget : public SWidget
{
public:
	explicit SMultiBoxWidget(const TSharedRef<const StandIn::FMultiBox>& InMultiBox)
	    : MultiBox(InMultiBox)
	{
	}

	const TSharedRef<const StandIn::FMultiBox> MultiBox;
};
