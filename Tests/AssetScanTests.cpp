/*
 * Checks which asset records the texture and material audits count, load and measure. Each row of
 * a case table puts one record alone into fresh project content with an empty report, runs one
 * audit and compares the report's summary lines and rows with the load requests made. The helpers
 * copy a record with one field changed, so variations nest, as in Filtered(Loading(...)). A final
 * test runs both audits twice to show that loaded packages stay loaded.
 */
#include "StandIn/PackageStore.h"
#include "Support/ContentFixture.h"

namespace
{
	// One mebibyte; the texture records' 2 MiB size is what the report shows as 2.00 MB.
	constexpr uint64 MiB = 1048576ull;

	class AssetScan : public FContentTest
	{
	};

	// The package state decides what the load does: it loads, it fails, or it is already loaded
	// and needs no request.
	StandIn::FAssetRecord Loading(StandIn::FAssetRecord Record, StandIn::EPackageState State)
	{
		Record.PackageState = State;
		return Record;
	}

	// The class the package turns out to hold when loaded, which can differ from the class the
	// record lists.
	StandIn::FAssetRecord LoadingAs(StandIn::FAssetRecord Record, const TCHAR* ClassPath)
	{
		Record.LoadsAsClassPath = ClassPath;
		return Record;
	}

	StandIn::FAssetRecord Listed(StandIn::FAssetRecord Record, const TCHAR* ClassPath)
	{
		Record.ClassPath = ClassPath;
		return Record;
	}

	// Hidden by the registry's own filtering, which the audits' queries ask for.
	StandIn::FAssetRecord Filtered(StandIn::FAssetRecord Record)
	{
		Record.bFiltered = true;
		return Record;
	}

	// NumScanned is the figure on the audit's scanned line, NumVisited the number of assets loaded
	// and measured, and NumLoadRequests the load requests the audit made.
	struct FScanCase
	{
		const char* Name;
		StandIn::FAssetRecord Record;
		int32 NumScanned;
		int32 NumVisited;
		int64 NumLoadRequests;
	};
} // namespace

TEST_F(AssetScan, TextureAuditCountsEveryListedRecordAndMeasuresOnlyLoadedTextures)
{
	const StandIn::FAssetRecord Texture = Content::Texture(TEXT("/Game/Textures/T_Case.T_Case"), 2 * MiB);
	// Subclasses of the 2D texture class count wherever they live; a record that lists another
	// class is never loaded. A record listed as a 2D texture is counted as scanned even when its
	// load fails or gives another class, and one with no asset or no package name is counted
	// without any load request.
	const FScanCase Cases[] = {
	    {"game 2D texture", Texture, 1, 1, 1},
	    {"engine light map", Listed(Content::Texture(TEXT("/Engine/Maps/Lit_BuiltData.Lightmap0"), 2 * MiB), TEXT("/Script/Engine.LightMapTexture2D")), 1, 1, 1},
	    {"plugin shadow map", Listed(Content::Texture(TEXT("/SomePlugin/Maps/Lit_BuiltData.Shadowmap0"), 2 * MiB), TEXT("/Script/Engine.ShadowMapTexture2D")), 1, 1, 1},
	    {"texture cube is not a 2D texture", Listed(Texture, TEXT("/Script/Engine.TextureCube")), 0, 0, 0},
	    {"static mesh", Listed(Texture, TEXT("/Script/Engine.StaticMesh")), 0, 0, 0},
	    {"package fails to load", Loading(Texture, StandIn::EPackageState::FailsToLoad), 1, 0, 1},
	    {"package holds a static mesh", LoadingAs(Texture, TEXT("/Script/Engine.StaticMesh")), 1, 0, 1},
	    {"package holds a texture cube", LoadingAs(Texture, TEXT("/Script/Engine.TextureCube")), 1, 0, 1},
	    {"record names no asset", Content::Texture(TEXT("/Game/Textures/T_NoAsset"), 2 * MiB), 1, 0, 0},
	    {"record names no package", Content::Texture(TEXT(".T_NoPackage"), 2 * MiB), 1, 0, 0},
	    {"package loaded before the scan", Loading(Texture, StandIn::EPackageState::Loaded), 1, 1, 0},
	    {"record the registry filters out", Filtered(Texture), 0, 0, 0},
	    {"filtered record already loaded", Filtered(Loading(Texture, StandIn::EPackageState::Loaded)), 0, 0, 0},
	};
	for (const FScanCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Fresh content and an empty report for each case, so the summary lines and the
		// load-request total belong to this case's record alone.
		StandIn::FProjectContent::Reset();
		Subsystem->ReportBuffer.Empty();
		Content::Add({Case.Record});

		Subsystem->RunTextureAudit();

		EXPECT_EQ(LineStartingWith("Total textures scanned: "), "Total textures scanned: " + std::to_string(Case.NumScanned));
		// Only a measured texture adds to the total, so a case either shows its 2 MiB or nothing.
		EXPECT_EQ(LineStartingWith("Total texture memory"), Case.NumVisited ? "Total texture memory (estimated): 2.00 MB" : "Total texture memory (estimated): 0.00 MB");
		EXPECT_EQ(TextureRows().size(), (size_t)Case.NumVisited);
		EXPECT_EQ(StandIn::FPackageStore::GetTotalLoadRequestCount(), Case.NumLoadRequests);
	}
}

TEST_F(AssetScan, MaterialAuditCountsOnlyLoadedMaterialsOfAnyScriptPackage)
{
	// Two-sided and translucent, so every material the audit visits is also flagged.
	const StandIn::FAssetRecord Material = Content::Material(TEXT("/Game/Materials/M_Case.M_Case"), BLEND_Translucent, true);
	// Unlike the texture audit, the scanned line counts only materials actually visited, so a
	// record that fails to load or loads as an instance shows 0 there, though its load is still
	// requested.
	const FScanCase Cases[] = {
	    {"material", Material, 1, 1, 1},
	    {"editor preview material", Listed(Content::Material(TEXT("/SomePlugin/Materials/M_Preview.M_Preview"), BLEND_Translucent, true), TEXT("/Script/UnrealEd.PreviewMaterial")),
	     1, 1, 1},
	    {"engine material loaded before the scan",
	     Loading(Content::Material(TEXT("/Engine/EngineMaterials/M_Grid.M_Grid"), BLEND_Translucent, true), StandIn::EPackageState::Loaded), 1, 1, 0},
	    {"material instance", Listed(Material, TEXT("/Script/Engine.MaterialInstanceConstant")), 0, 0, 0},
	    {"package holds a material instance", LoadingAs(Material, TEXT("/Script/Engine.MaterialInstanceConstant")), 0, 0, 1},
	    {"package holds a texture", LoadingAs(Material, TEXT("/Script/Engine.Texture2D")), 0, 0, 1},
	    {"package fails to load", Loading(Material, StandIn::EPackageState::FailsToLoad), 0, 0, 1},
	    {"record names no asset", Content::Material(TEXT("/Game/Materials/M_NoAsset"), BLEND_Translucent, true), 0, 0, 0},
	    {"record the registry filters out", Filtered(Material), 0, 0, 0},
	};
	for (const FScanCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		StandIn::FProjectContent::Reset();
		Subsystem->ReportBuffer.Empty();
		Content::Add({Case.Record});

		Subsystem->RunShaderMaterialAudit();

		EXPECT_EQ(LineStartingWith("Materials scanned: "), "Materials scanned: " + std::to_string(Case.NumVisited));
		EXPECT_EQ(LineStartingWith("Potentially complex"), "Potentially complex / expensive: " + std::to_string(Case.NumVisited));
		EXPECT_EQ(StandIn::FPackageStore::GetTotalLoadRequestCount(), Case.NumLoadRequests);
	}
}

TEST_F(AssetScan, LoadedAssetsStayLoadedSoLaterScansLoadNothing)
{
	Content::Add({
	    Content::Texture(TEXT("/Game/Textures/T_A.T_A"), 3 * MiB),
	    Content::Texture(TEXT("/Game/Textures/T_B.T_B"), 2 * MiB),
	    Content::Material(TEXT("/Game/Materials/M_A.M_A"), BLEND_Opaque, true),
	});
	Subsystem->RunTextureAudit();
	Subsystem->RunShaderMaterialAudit();
	const std::vector<std::string> FirstRun = ReportLines();
	const int64 LoadsAfterFirstRun = StandIn::FPackageStore::GetTotalLoadRequestCount();

	Subsystem->ReportBuffer.Empty();
	Subsystem->RunTextureAudit();
	Subsystem->RunShaderMaterialAudit();

	// Two textures and one material: three loads on the first run, and none on the second, since
	// every package stays loaded.
	EXPECT_EQ(LoadsAfterFirstRun, 3);
	EXPECT_EQ(StandIn::FPackageStore::GetTotalLoadRequestCount(), LoadsAfterFirstRun);
	// The second run finds the same assets already loaded and writes the same report line for
	// line.
	EXPECT_EQ(ReportLines(), FirstRun);
	EXPECT_NE(StandIn::FProjectContent::FindLoadedObject(TEXT("/Game/Textures/T_A.T_A")), nullptr);
	EXPECT_NE(StandIn::FProjectContent::FindLoadedObject(TEXT("/Game/Materials/M_A.M_A")), nullptr);
}
