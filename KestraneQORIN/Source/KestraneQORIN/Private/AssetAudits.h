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

namespace KestraneQORIN
{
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
