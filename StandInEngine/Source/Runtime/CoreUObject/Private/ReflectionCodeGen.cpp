/*
 * Turns generated parameter tables into reflection objects. ConstructUPackage makes or finds a
 * compiled-in package and marks it loaded. ConstructUClass runs the package and super class
 * functions, builds the class, then adds its functions and after them its properties, each in
 * table order. Metadata pairs are copied onto the class, each function and each property.
 */
#include "StandIn/ReflectionCodeGen.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	template <typename FieldType>
	void AddMetaData(FieldType* Field, const StandIn::CodeGen::FMetaDataPairParam* Pairs, int32 Num)
	{
		// A count of zero or less adds nothing; a later pair with the same key replaces an earlier
		// one.
		for (int32 Index = 0; Index < Num; ++Index)
		{
			Field->SetMetaData(Pairs[Index].Key, Pairs[Index].Value);
		}
	}

	FProperty* NewProperty(UClass* Owner, const StandIn::CodeGen::FPropertyParams& Params)
	{
		using StandIn::CodeGen::EPropertyGenFlags;
		const FName Name(Params.Name);
		// Every generated property is public and native, whatever its table says.
		const EObjectFlags Flags = RF_Public | RF_MarkAsNative;
		switch (Params.Type)
		{
		case EPropertyGenFlags::Float:
			return new FFloatProperty(Owner, Name, Flags, Params.Offset, Params.PropertyFlags);
		case EPropertyGenFlags::Int:
			return new FIntProperty(Owner, Name, Flags, Params.Offset, Params.PropertyFlags);
		case EPropertyGenFlags::Bool:
			return new FBoolProperty(Owner, Name, Flags, Params.Offset, Params.PropertyFlags);
		}
		// A type not handled above stops here.
		checkNoEntry();
	}
} // namespace

UPackage* StandIn::CodeGen::ConstructUPackage(const FPackageParams& Params)
{
	// CreatePackage returns an existing package of that name, so its flags are set again.
	UPackage* Package = CreatePackage(Params.Name);
	Package->SetPackageFlags(Params.PackageFlags);
	Package->MarkAsFullyLoaded();
	return Package;
}

UClass* StandIn::CodeGen::ConstructUClass(const FClassParams& Params)
{
	if (Params.PackageFn)
	{
		// Run first, so the package exists with its table's flags before the class constructor
		// looks it up by name.
		Params.PackageFn();
	}
	// Without a super class function the class is a root.
	UClass* Super = Params.SuperClassFn ? Params.SuperClassFn() : nullptr;
	UClass* Class = new UClass(Params.Name, Super, Params.PackageName, Params.ClassFlags, Params.CastFlags, Params.Constructor);
	AddMetaData(Class, Params.MetaDataArray, Params.NumMetaData);
	for (int32 Index = 0; Index < Params.NumFunctions; ++Index)
	{
		const FFunctionParams& FunctionParams = Params.FunctionArray[Index];
		UFunction* Function = new UFunction(Class, FName(FunctionParams.Name), FunctionParams.FunctionFlags, FunctionParams.Func);
		AddMetaData(Function, FunctionParams.MetaDataArray, FunctionParams.NumMetaData);
		Class->StandInAddChild(Function);
	}
	for (int32 Index = 0; Index < Params.NumProperties; ++Index)
	{
		const FPropertyParams& PropertyParams = Params.PropertyArray[Index];
		FProperty* Property = NewProperty(Class, PropertyParams);
		AddMetaData(Property, PropertyParams.MetaDataArray, PropertyParams.NumMetaData);
		Class->StandInAddProperty(Property);
	}
	return Class;
}
