/*
 * Declares the subsystem base class, whose three virtuals a collection calls in order:
 * ShouldCreateSubsystem on the class default object, Initialize after creation, and Deinitialize
 * before deletion, newest first.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

class FSubsystemCollectionBase;

// An object whose lifetime a subsystem collection manages.
class ENGINE_API USubsystem : public UObject
{
	STANDIN_DECLARE_CLASS(USubsystem, UObject, ENGINE_API)

public:
	virtual bool ShouldCreateSubsystem(UObject* /*Outer*/) const { return true; }
	virtual void Initialize(FSubsystemCollectionBase& /*Collection*/) {}
	virtual void Deinitialize() {}
};

class ENGINE_API UDynamicSubsystem : public USubsystem
{
	STANDIN_DECLARE_CLASS(UDynamicSubsystem, USubsystem, ENGINE_API)
};
