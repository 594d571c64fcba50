#pragma once

// The build configuration. The stand-in builds as an editor in a development configuration, never
// as Shipping; the build tool of the engine passes these on the compiler's command line.
#ifndef UE_BUILD_SHIPPING
#define UE_BUILD_SHIPPING 0
#endif

// Whether automation tests register themselves and can be run by the automation worker.
#ifndef WITH_AUTOMATION_WORKER
#define WITH_AUTOMATION_WORKER !UE_BUILD_SHIPPING
#endif
