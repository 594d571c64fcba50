#pragma once

// Stand-in only: the content of the project the editor has open. Each record is what the asset
// registry lists and what its package loads into; the engine would find both on disk.
#include "CoreMinimal.h"
#include "PixelFormat.h"
#include "StandIn/PackageStore.h"

class UObject;

namespace StandInAssetsJson
{
	struct FProjectDesc;
}

namespace StandIn
{
	// Bytes a resource reports for one mode of GetResourceSizeEx, by where they live.
	struct FResourceAmounts
	{
		uint64 DedicatedVideo = 0;
		uint64 DedicatedSystem = 0;
		uint64 Unknown = 0;
	};

	// One registry record and the package behind it.
	struct FAssetRecord
	{
		// "/Game/Textures/T_Rock.T_Rock": the package name before the last '.', the asset name
		// after it. Without a '.' the record names no asset; starting with '.' it names no package.
		FString ObjectPath{};
		// The class the registry lists, a full class path: "/Script/Engine.Texture2D".
		FString ClassPath{};
		// The class of the object the package holds; empty for ClassPath.
		FString LoadsAsClassPath{};
		EPackageState PackageState = EPackageState::OnDisk;
		// Hidden by the registry's own filtering: listed only to a query that does not skip those.
		bool bFiltered = false;

		// For textures (only 2D textures have sizes, a format and measures).
		int32 SizeX = 0;
		int32 SizeY = 0;
		uint8 PixelFormat = 0;
		// The slot the streaming manager gives the texture once it is compiled and linked.
		int32 StreamingIndex = INDEX_NONE;
		uint8 LODGroup = 0;
		FResourceAmounts EstimatedTotal{};
		FResourceAmounts Exclusive{};
		// Compiled as it loads, as a texture whose build data the cache had at hand; otherwise a 2D
		// texture is still compiling after its load, as async compilation leaves it, unless its
		// package was loaded from the start.
		bool bCompiled = false;
		// The built mip chain's length; 0 for the full chain of SizeX by SizeY.
		int32 NumMips = 0;
		// The user's "Never Stream".
		bool bNeverStream = false;
		// Built as a virtual texture, which is never linked to streaming.
		bool bVirtual = false;
		// A virtual texture's tile payload at its LODBias; -1 to sum its mips instead.
		int64 PayloadBytes = -1;
		// The mips the running platform's LOD settings drop from the top once it is built.
		int32 LODBias = 0;
		// The registry's tags for a 2D texture: those the engine would have written at its last
		// save, from the fields above; none (a cooked package, or one saved before the tags
		// existed); or the names and texts given, whatever they say.
		enum class ETags : uint8
		{
			FromFields,
			None,
			Given,
		};
		ETags TagsKind = ETags::FromFields;
		TArray<FString> TagNames{};
		TArray<FString> TagValues{};

		// For materials and material instances.
		bool bTwoSided = false;
		int32 BlendMode = 0;
	};

	// Not thread-safe, like the package store below it.
	class PROJECTCONTENT_API FProjectContent
	{
	public:
		// Appends the record to the registry and describes its package. The class the package
		// loads as must be a compiled-in class.
		static void AddAsset(const FAssetRecord& Record);
		// The records of an Assets.json, in their order, and its texture group settings.
		static void AddAssets(const StandInAssetsJson::FProjectDesc& Project);

		// The object a record's package loaded into, or null while it is not loaded.
		static UObject* FindLoadedObject(const FString& ObjectPath);
		// How many times LoadPackage was asked for the record's package.
		static int32 GetLoadRequestCount(const FString& ObjectPath);

		// The tag text the engine writes for the format: its short name, "unknown" for PF_Unknown.
		static FString GetFormatTagText(EPixelFormat Format);

		// Empties the registry, destroys every loaded object, forgets every record and puts the
		// texture groups back to the engine's defaults.
		static void Reset();
	};
} // namespace StandIn
