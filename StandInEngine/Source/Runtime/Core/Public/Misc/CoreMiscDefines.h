#pragma once

// What the engine marks deprecated fails a build that treats warnings as errors, as ours does.
#define UE_DEPRECATED(Version, Message)                                                                                                                                            \
	[[deprecated(Message " Please update your code to the new API before upgrading to the next release, otherwise your project will no longer compile.")]]

// For the engine's own types that keep a deprecated member: their special members still copy it.
#define PRAGMA_DISABLE_DEPRECATION_WARNINGS _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wdeprecated-declarations\"")
#define PRAGMA_ENABLE_DEPRECATION_WARNINGS _Pragma("GCC diagnostic pop")

// Fields' metadata (ClampMin, ToolTip, ...) is kept wherever editor-only data is: in editor and
// commandlet builds, not in cooked games.
#define WITH_METADATA WITH_EDITORONLY_DATA
