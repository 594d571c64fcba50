#pragma once

// What the engine marks deprecated fails a build that treats warnings as errors, as ours does.
#define UE_DEPRECATED(Version, Message)                                                                                                                                            \
	[[deprecated(Message " Please update your code to the new API before upgrading to the next release, otherwise your project will no longer compile.")]]
