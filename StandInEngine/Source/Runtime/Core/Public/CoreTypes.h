#pragma once

#include "HAL/Platform.h"
#include "Misc/EnumClassFlags.h"
