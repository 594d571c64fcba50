#pragma once

class UEnum;

// The reflected enum of a UENUM type; the generated code of the module that declares the enum
// defines the specialization, so an enum that is not reflected fails to link.
template <typename T>
UEnum* StaticEnum();
