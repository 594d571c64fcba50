#pragma once

#include "ProfilingDebugging/ResourceSize.h"
#include "UObject/UObjectBaseUtility.h"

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
};
