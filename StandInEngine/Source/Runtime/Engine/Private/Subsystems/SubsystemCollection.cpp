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
	if (Outer)
	{
		return;
	}
	Outer = NewOuter;
	for (UClass* Class : StandIn::GetDerivedClasses(BaseType))
	{
		if (Class->HasAnyClassFlags(CLASS_Abstract))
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
	Outer = nullptr;
}

USubsystem* FSubsystemCollectionBase::GetSubsystemInternal(UClass* SubsystemClass) const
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
