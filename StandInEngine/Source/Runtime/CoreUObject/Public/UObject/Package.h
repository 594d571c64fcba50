/*
 * A package object holding accumulated package flags and a fully-loaded mark, which LoadPackage
 * checks and the package store's Reset clears.
 */
#pragma once

#include "UObject/Object.h"

class COREUOBJECT_API UPackage : public UObject
{
public:
	typedef UObject Super;
	typedef UPackage ThisClass;
	static UClass* StaticClass();

	bool IsFullyLoaded() const { return bHasBeenFullyLoaded; }
	void MarkAsFullyLoaded() { bHasBeenFullyLoaded = true; }
	void MarkAsUnloaded() { bHasBeenFullyLoaded = false; }
	EPackageFlags GetPackageFlags() const { return PackageFlags; }
	/* Adds bits without clearing any already set. */
	void SetPackageFlags(EPackageFlags NewFlags) { PackageFlags |= NewFlags; }

private:
	EPackageFlags PackageFlags = PKG_None;
	bool bHasBeenFullyLoaded = false;
};
