#pragma once

// What the generated reflection code of a module includes.
#include "StandIn/ReflectionCodeGen.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/Script.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

#include <cstddef>
