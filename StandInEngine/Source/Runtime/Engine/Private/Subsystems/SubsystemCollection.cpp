/*
 * Builds and tears down the subsystem instances a collection owns. Initialize walks every class
 * derived from the base type and skips abstract ones and ones already present. For each remaining
 * class it asks the class default object whether to create one, then constructs the instance,
 * records it and initialises it. Deinitialize undoes this newest first and clears the outer, so
 * Initialize can run again. Lookups scan the owned list in order, an exact class match first and
 * then derived classes.
 */
#include "Subsystems/SubsystemCollection.h"

FSubsystemCollectionBase::FSubsystemCollectionBase(UClass* InBaseType)
    : BaseType(InBaseType)
{
}

FSubsystemCollectionBase::~FSubsystemCollectionBase()
{
	Deinitialize();
}

void FSubsystemCollectionBase::Initialize(UObject* NewOuter)
{
	// A collection that is already bound to an outer is left as it is, so a second call does
	// nothing until Deinitialize clears Outer.
	if (Outer)
	{
		return;
	}
	Outer = NewOuter;
	for (UClass* Class : StandIn::GetDerivedClasses(BaseType))
	{
		// One instance per class, however often its library registered it.
		if (Class->HasAnyClassFlags(CLASS_Abstract) || GetSubsystemExact(Class))
		{
			continue;
		}
		const USubsystem* Default = static_cast<const USubsystem*>(Class->GetDefaultObject());
		if (Default && Default->ShouldCreateSubsystem(Outer))
		{
			USubsystem* Subsystem = static_cast<USubsystem*>(Class->StandInConstruct(Outer, NAME_None, RF_NoFlags));
			Subsystems.Add(Subsystem);
			Subsystem->Initialize(*this);
		}
	}
}

void FSubsystemCollectionBase::Deinitialize()
{
	// Torn down in reverse order of creation.
	for (int32 Index = Subsystems.Num() - 1; Index >= 0; --Index)
	{
		Subsystems[Index]->Deinitialize();
		delete Subsystems[Index];
	}
	Subsystems.Empty();
	// Clearing Outer lets a later Initialize build the set again.
	Outer = nullptr;
}

USubsystem* FSubsystemCollectionBase::GetSubsystemExact(const UClass* SubsystemClass) const
{
	for (USubsystem* Subsystem : Subsystems)
	{
		if (Subsystem->GetClass() == SubsystemClass)
		{
			return Subsystem;
		}
	}
	return nullptr;
}

USubsystem* FSubsystemCollectionBase::GetSubsystemInternal(UClass* SubsystemClass) const
{
	if (!SubsystemClass)
	{
		return nullptr;
	}
	if (USubsystem* Exact = GetSubsystemExact(SubsystemClass))
	{
		return Exact;
	}
	// With no exact match, the result is the first instance whose class derives from the requested
	// one, in creation order.
	const TArray<USubsystem*> Derived = GetSubsystemArrayInternal(SubsystemClass);
	return Derived.Num() > 0 ? Derived[0] : nullptr;
}

TArray<USubsystem*> FSubsystemCollectionBase::GetSubsystemArrayInternal(UClass* SubsystemClass) const
{
	TArray<USubsystem*> Result;
	if (!SubsystemClass)
	{
		return Result;
	}
	for (USubsystem* Subsystem : Subsystems)
	{
		if (Subsystem->GetClass()->IsChildOf(SubsystemClass))
		{
			Result.Add(Subsystem);
		}
	}
	return Result;
}
