#pragma once

#include "ProfilingDebugging/ResourceSize.h"
#include "UObject/UObjectBaseUtility.h"

class UFunction;

class COREUOBJECT_API UObject : public UObjectBaseUtility
{
public:
	typedef UObject ThisClass;

	UObject() = default;
	UObject(FVTableHelper&) {}
	virtual ~UObject() override = default;

	static UClass* StaticClass();

	// Adds the object's memory to the measure; the base object accounts for nothing.
	virtual void GetResourceSizeEx(FResourceSizeEx& CumulativeResourceSize);

	// Calls a function of this object's class by reflection, as Blueprints and Python do. Parms is
	// the function's parameter block; the functions reflected here take none.
	virtual void ProcessEvent(UFunction* Function, void* Parms);
};
