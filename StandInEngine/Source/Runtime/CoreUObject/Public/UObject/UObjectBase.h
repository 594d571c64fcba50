/*
 * Base of every object, holding its class, outer, name and flags; StandInInitialize sets all four
 * together and the getters read them. Copying is deleted, so each object stays one identity.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UClass;
class UObject;
class UPackage;

class COREUOBJECT_API UObjectBase
{
public:
	UObjectBase() = default;
	virtual ~UObjectBase() = default;
	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;

	// Null until StandInInitialize has run, as the outer is.
	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	EObjectFlags GetFlags() const { return ObjectFlags; }

	// Stand-in: what the engine's object construction sets before the constructor body runs.
	void StandInInitialize(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
	{
		ClassPrivate = InClass;
		OuterPrivate = InOuter;
		NamePrivate = InName;
		ObjectFlags = InFlags;
	}

private:
	EObjectFlags ObjectFlags = RF_NoFlags;
	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
};
