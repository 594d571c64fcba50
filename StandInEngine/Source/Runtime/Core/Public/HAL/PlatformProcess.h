#pragma once

#include "GenericPlatform/GenericPlatformProcess.h"

// The engine names the current platform's process services FPlatformProcess; the stand-in has one
// platform.
typedef FGenericPlatformProcess FPlatformProcess;
