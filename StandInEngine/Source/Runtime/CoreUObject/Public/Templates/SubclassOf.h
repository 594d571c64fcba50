/*
 * Stores any class unchecked; each read returns null unless the stored class is T or derives from
 * it.
 */
#pragma once

#include "UObject/Class.h"

template <class T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(UClass* From)
	    : Class(From)
	{
	}
	UClass* Get() const { return (Class && Class->IsChildOf(T::StaticClass())) ? Class : nullptr; }
	operator UClass*() const { return Get(); }
	UClass* operator->() const { return Get(); }

private:
	UClass* Class = nullptr;
};
