/*
 * Sets a non-default Scale and counts how often the destructor runs.
 */
#include "Widget.h"

UWidget::UWidget()
{
	Scale = 2.0f;
}

UWidget::~UWidget()
{
	++Destroyed;
}

void UWidget::Peek() const
{
}
