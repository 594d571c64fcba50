/*
 * Defines the class records of USubsystem and UDynamicSubsystem, both native, intrinsic and
 * abstract, under /Script/Engine.
 */
#include "Subsystems/Subsystem.h"

STANDIN_IMPLEMENT_CLASS(USubsystem, "Subsystem", "/Script/Engine", CLASS_Native | CLASS_Intrinsic | CLASS_Abstract)
STANDIN_IMPLEMENT_CLASS(UDynamicSubsystem, "DynamicSubsystem", "/Script/Engine", CLASS_Native | CLASS_Intrinsic | CLASS_Abstract)
