// See PluginStyleUnderTest.h.
#include "../../KestraneQORIN/Source/KestraneQORIN/Private/KestraneQORINStyle.cpp"
