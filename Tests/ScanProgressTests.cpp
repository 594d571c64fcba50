/*
 * Checks the progress that the texture and material audits report through slow tasks. Each audit
 * opens one task whose work counts every record it visits, whether the record loaded, was already
 * resident, failed or turned out to be another class. The tasks carry the localised scan message
 * and dialog settings under which small scans show nothing and nothing can be cancelled. The
 * fixture clears the recorded slow tasks after the content fixture's set-up, so each test sees
 * only the tasks it started. An empty project still opens both tasks of the full report, each with
 * zero work and no dialog.
 */
#include "StandIn/SlowTaskRecord.h"
#include "StandIn/TextLocalization.h"
#include "Support/ContentFixture.h"

namespace
{
	constexpr uint64 MiB = 1048576ull;

	class ScanProgress : public FContentTest
	{
	protected:
		void SetUp() override
		{
			FContentTest::SetUp();
			StandIn::ResetSlowTaskRecords();
		}
	};

	// Record is taken by value, so the caller's record is left as it was and the changed copy is
	// returned.
	StandIn::FAssetRecord InState(StandIn::FAssetRecord Record, StandIn::EPackageState State)
	{
		Record.PackageState = State;
		return Record;
	}

	// Fails unless the text is localisable under the plugin's namespace with that key, and its
	// source string matches exactly.
	void ExpectScanText(const FText& Text, const char* Key, const char16_t* Source)
	{
		FString Namespace;
		FString TextKey;
		EXPECT_TRUE(StandIn::FTextAccess::GetLocalization(Text, Namespace, TextKey));
		EXPECT_EQ(Namespace.GetStdView(), u"KestraneQORIN");
		EXPECT_EQ(TextKey, FString(Key));
		EXPECT_EQ(Text.ToString().GetStdView(), Source);
	}
} // namespace

TEST_F(ScanProgress, EveryRecordIsOneFrameWhetherItLoadedFailedOrWasSkipped)
{
	Content::Add({
	    Content::Texture(TEXT("/Game/T/T_Disk.T_Disk"), 2 * MiB),
	    InState(Content::Texture(TEXT("/Game/T/T_Resident.T_Resident"), 2 * MiB), StandIn::EPackageState::Loaded),
	    InState(Content::Texture(TEXT("/Game/T/T_Broken.T_Broken"), 2 * MiB), StandIn::EPackageState::FailsToLoad),
	    Content::OfClass(TEXT("/Game/T/T_Mesh.T_Mesh"), TEXT("/Script/Engine.StaticMesh")),
	    Content::Material(TEXT("/Game/M/M_Glass.M_Glass"), BLEND_Translucent),
	});
	// The record listed as a texture whose package holds a mesh.
	StandIn::FAssetRecord Mislabelled = Content::OfClass(TEXT("/Game/T/T_Odd.T_Odd"), TEXT("/Script/Engine.Texture2D"));
	// Its class path still says Texture2D, so the texture audit counts it, but its package loads
	// as a mesh.
	Mislabelled.LoadsAsClassPath = TEXT("/Script/Engine.StaticMesh");
	StandIn::FProjectContent::AddAsset(Mislabelled);

	Subsystem->RunTextureAudit();
	Subsystem->RunShaderMaterialAudit();

	const TArray<StandIn::FSlowTaskRecord> Tasks = StandIn::GetFinishedSlowTasks();
	ASSERT_EQ(Tasks.Num(), 2);
	// Four textures are counted: the three Content::Texture records plus the mislabelled one. The
	// record of class StaticMesh is left out.
	EXPECT_EQ(Tasks[0].TotalAmountOfWork, 4.0f);
	EXPECT_EQ(Tasks[0].NumFramesEntered, 4);
	EXPECT_EQ(Tasks[0].CompletedWork, 4.0f);
	ExpectScanText(Tasks[0].DefaultMessage, "ScanningTextures", u"Kestrane QORIN: scanning textures\u2026");
	// The single material record gives one unit of work.
	EXPECT_EQ(Tasks[1].TotalAmountOfWork, 1.0f);
	EXPECT_EQ(Tasks[1].NumFramesEntered, 1);
	ExpectScanText(Tasks[1].DefaultMessage, "ScanningMaterials", u"Kestrane QORIN: scanning materials\u2026");
	for (const StandIn::FSlowTaskRecord& Task : Tasks)
	{
		EXPECT_EQ(Task.DialogThreshold, 1.0f) << "small scans show nothing";
		EXPECT_FALSE(Task.bImmediateDialog);
		EXPECT_FALSE(Task.bShowCancelButton) << "the report always runs to its end";
	}
	EXPECT_EQ(LineStartingWith("Total textures scanned: "), "Total textures scanned: 4");
}

TEST_F(ScanProgress, EmptyProjectOpensNoDialog)
{
	Subsystem->RunFullOptimizationReport();

	const TArray<StandIn::FSlowTaskRecord> Tasks = StandIn::GetFinishedSlowTasks();
	ASSERT_EQ(Tasks.Num(), 2);
	for (const StandIn::FSlowTaskRecord& Task : Tasks)
	{
		EXPECT_EQ(Task.TotalAmountOfWork, 0.0f);
		EXPECT_EQ(Task.NumFramesEntered, 0);
		EXPECT_FALSE(Task.bDialogOpened);
	}
}
