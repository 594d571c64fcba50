// Looking a subsystem up past the typed templates: the engine keeps the lookup protected.
#include "Subsystems/SubsystemCollection.h"

USubsystem* FindSubsystem(const FSubsystemCollectionBase& Collection, UClass* SubsystemClass)
{
	return Collection.GetSubsystemInternal(SubsystemClass);
}
