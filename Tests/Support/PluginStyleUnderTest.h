#pragma once

// The style class is private to the plugin's library, which exports none of it. The style tests
// compile its source into the test binary (PluginStyleUnderTest.cpp) and call that copy directly;
// they never load the plugin's module, whose own copy would register the same style set name.
#include "../../KestraneQORIN/Source/KestraneQORIN/Private/KestraneQORINStyle.h"
