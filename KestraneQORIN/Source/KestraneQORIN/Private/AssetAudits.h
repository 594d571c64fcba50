#pragma once

#include "CoreMinimal.h"
#include "MaterialAuditResult.h"
#include "TextureAuditResult.h"

struct FAssetData;

// Which rows an audit keeps: the report's own are few, an export wants them all.
enum class EKestraneQORINAuditRows : uint8
{
	// The texture rows the report lists; no material rows.
	Listed,
	// Every texture at or above the threshold and every material examined.
	All,
};

// Keeps a texture audit's rows in the report's order. With a row limit it holds only the best rows
// so far, as a heap whose top is the one shown last: on a large project most textures cannot make
// the list, and those then cost no path and no sorting. Without a limit, or for an export, it holds
// every row.
class FKestraneQORINTextureRowKeeper
{
public:
	FKestraneQORINTextureRowKeeper(TArray<FKestraneQORINTextureRow>& InKept, int32 MaxEntries, EKestraneQORINAuditRows Rows);

	// Larger first; equal sizes go by path, so an unchanged project gives the same report every time.
	static bool ComesFirst(const FKestraneQORINTextureRow& A, const FKestraneQORINTextureRow& B);

	// False when the record's row, of that many bytes, cannot make the list, so it need not be made.
	bool CanKeep(int64 Bytes, const FAssetData& AssetData);
	void Keep(FKestraneQORINTextureRow&& Row);
	// Puts the rows kept in the report's order, once every texture is seen.
	void Finish();

private:
	TArray<FKestraneQORINTextureRow>& Kept;
	int32 RowLimit = 0;
	// Where a tied record's path is built, once per tie, without a string of its own.
	FString TiedPath;
};

namespace KestraneQORIN
{
	// What the engine's streaming test asks of each side of a texture.
	inline bool IsPowerOfTwoSide(int32 Side)
	{
		return Side > 0 && (Side & (Side - 1)) == 0;
	}

	// The first of the engine's reasons for a texture not to stream that its settings and built
	// mips give, in the order the engine tests them; None when none does. The mips are tested only
	// when known (NumMips above 0); NumMipsKept are those that stay after the LOD bias.
	EKestraneQORINNotStreamingReason FindNotStreamingSettingReason(bool bNeverStream, TextureGroup LODGroup, int32 NumMips, bool bPowerOfTwo, int32 NumMipsKept);

	// Measures every 2D texture the asset registry lists against the threshold, loading what is not
	// loaded yet.
	FKestraneQORINTextureAuditResult AuditTextures(float MinSizeMB, int32 MaxEntries, EKestraneQORINAuditRows Rows);

	// The records the scan of that engine class lists, in its order. With bOnDiskTagsOnly, a loaded
	// asset's record keeps the tags saved with it rather than the ones the object gives now (a
	// compiling texture's are its placeholder's).
	void ListAssetsOfClass(const TCHAR* ClassName, bool bOnDiskTagsOnly, TArray<FAssetData>& OutAssets);

	// Examines every material the asset registry lists, loading what is not loaded yet.
	FKestraneQORINMaterialAuditResult AuditMaterials(EKestraneQORINAuditRows Rows);

	// True while the asset registry has not finished its first gather of the project, as right
	// after a large project opens: the audits then see only what it has found so far.
	bool IsAssetRegistryDiscovering();

	// Has the asset registry gather the whole project, and returns once it has.
	void SearchAllAssetsAndWait();
} // namespace KestraneQORIN
