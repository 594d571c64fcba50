#pragma once

class UEnum;

// The reflected enum of a UENUM type. Only declared here: the generated code of the module that
// declares the enum defines it for that type, so asking for an enum that is not reflected fails to link.
template <typename T>
UEnum* StaticEnum();
