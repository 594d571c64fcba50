#pragma once

// Stand-in only: what the header tool's generated code hands to CoreUObject to build a class's
// reflection (the engine has its own, richer, parameter blocks for the same job).
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace StandIn::CodeGen
{
	struct FMetaDataPairParam
	{
		const TCHAR* Key;
		const TCHAR* Value;
	};

	enum class EPropertyGenFlags : uint8
	{
		Float,
		Int,
		Bool,
	};

	struct FPropertyParams
	{
		const TCHAR* Name;
		EPropertyGenFlags Type;
		EPropertyFlags PropertyFlags;
		int32 Offset;
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	struct FFunctionParams
	{
		const TCHAR* Name;
		FNativeFuncPtr Func;
		EFunctionFlags FunctionFlags;
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	struct FClassParams
	{
		const TCHAR* Name;
		UClass* (*SuperClassFn)();
		UPackage* (*PackageFn)();
		const TCHAR* PackageName;
		EClassFlags ClassFlags;
		EClassCastFlags CastFlags;
		// Null for an abstract class.
		FStandInClassConstructor Constructor;
		const FFunctionParams* FunctionArray;
		int32 NumFunctions;
		const FPropertyParams* PropertyArray;
		int32 NumProperties;
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	struct FPackageParams
	{
		const TCHAR* Name;
		EPackageFlags PackageFlags;
	};

	// The class object with its functions, properties and metadata, in declaration order.
	COREUOBJECT_API UClass* ConstructUClass(const FClassParams& Params);
	// The script package of a module, created on first use, with the module's package flags.
	COREUOBJECT_API UPackage* ConstructUPackage(const FPackageParams& Params);
} // namespace StandIn::CodeGen
