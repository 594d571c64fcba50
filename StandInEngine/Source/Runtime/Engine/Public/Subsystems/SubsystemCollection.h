#pragma once

#include "CoreMinimal.h"
#include "Subsystems/Subsystem.h"
#include "Templates/SubclassOf.h"

// Creates and owns one instance of every subsystem class derived from its base class whose
// ShouldCreateSubsystem answers true, for as long as it is initialised.
class ENGINE_API FSubsystemCollectionBase
{
public:
	explicit FSubsystemCollectionBase(UClass* InBaseType);
	virtual ~FSubsystemCollectionBase();
	FSubsystemCollectionBase(const FSubsystemCollectionBase&) = delete;
	FSubsystemCollectionBase& operator=(const FSubsystemCollectionBase&) = delete;

	void Initialize(UObject* NewOuter);
	void Deinitialize();

protected:
	// Reached through the typed GetSubsystem templates of the collections, as in the engine.
	// The instance of exactly that class, else the first instance of a class derived from it, else null.
	USubsystem* GetSubsystemInternal(UClass* SubsystemClass) const;
	// Every instance of the class or of a class derived from it, in creation order.
	TArray<USubsystem*> GetSubsystemArrayInternal(UClass* SubsystemClass) const;

private:
	STANDIN_NOT_EXPORTED USubsystem* GetSubsystemExact(const UClass* SubsystemClass) const;

	UClass* BaseType;
	UObject* Outer = nullptr;
	TArray<USubsystem*> Subsystems;
};

template <typename TBaseType>
class FSubsystemCollection : public FSubsystemCollectionBase
{
public:
	FSubsystemCollection()
	    : FSubsystemCollectionBase(TBaseType::StaticClass())
	{
	}

	template <typename TSubsystemClass>
	TSubsystemClass* GetSubsystem(const TSubclassOf<TSubsystemClass>& SubsystemClass) const
	{
		return static_cast<TSubsystemClass*>(GetSubsystemInternal(SubsystemClass));
	}

	template <typename TSubsystemClass>
	TArray<TSubsystemClass*> GetSubsystemArrayCopy(const TSubclassOf<TSubsystemClass>& SubsystemClass) const
	{
		TArray<TSubsystemClass*> Result;
		for (USubsystem* Subsystem : GetSubsystemArrayInternal(SubsystemClass))
		{
			Result.Add(static_cast<TSubsystemClass*>(Subsystem));
		}
		return Result;
	}
};
