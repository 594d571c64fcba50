#pragma once

#include "CoreMinimal.h"

// Whether a widget shows. The stand-in draws nothing, so only the default (visible) exists: it is
// what menu and toolbar parameters fall back to.
struct EVisibility
{
	EVisibility() = default;
};
