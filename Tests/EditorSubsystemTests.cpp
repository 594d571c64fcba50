#include "CoreMinimal.h"
#include "Editor.h"
#include "EditorSubsystem.h"
#include "KestraneQORINSubsystem.h"
#include "StandIn/EditorLifecycle.h"

#include <gtest/gtest.h>

namespace
{
	// An editor subsystem that exists only in the editor runs a test opts into; counts its lifetime.
	class UOptInEditorSubsystem : public UEditorSubsystem
	{
		STANDIN_DECLARE_CLASS(UOptInEditorSubsystem, UEditorSubsystem, )

	public:
		virtual ~UOptInEditorSubsystem() override { ++Destroyed; }
		virtual bool ShouldCreateSubsystem(UObject* /*Outer*/) const override { return bCreate; }
		virtual void Initialize(FSubsystemCollectionBase& /*Collection*/) override { ++Initialized; }
		virtual void Deinitialize() override { ++Deinitialized; }

		static void Reset(bool bInCreate)
		{
			bCreate = bInCreate;
			Initialized = Deinitialized = Destroyed = 0;
		}

		static inline bool bCreate = false;
		static inline int32 Initialized = 0;
		static inline int32 Deinitialized = 0;
		static inline int32 Destroyed = 0;
	};

	STANDIN_IMPLEMENT_CLASS(UOptInEditorSubsystem, "OptInEditorSubsystem", "/Script/KestraneQORINTests", CLASS_Native | CLASS_Intrinsic)

	class EditorSubsystems : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			StandIn::StopEditor();
			UOptInEditorSubsystem::Reset(false);
		}
		void TearDown() override
		{
			StandIn::StopEditor();
			UOptInEditorSubsystem::Reset(false);
		}

		static UKestraneQORINSubsystem* PluginSubsystem() { return GEditor ? GEditor->GetEditorSubsystem<UKestraneQORINSubsystem>() : nullptr; }
	};
} // namespace

TEST_F(EditorSubsystems, ThereIsNoEditorBeforeItStartsOrAfterItStops)
{
	EXPECT_EQ(GEditor, nullptr);

	UEditorEngine* Started = StandIn::StartEditor();
	EXPECT_NE(Started, nullptr);
	EXPECT_EQ(GEditor, Started);

	StandIn::StopEditor();
	EXPECT_EQ(GEditor, nullptr);
}

TEST_F(EditorSubsystems, AnEditorRunHasExactlyOnePluginSubsystemOwnedByTheEditor)
{
	// Given an editor started, and started again while it runs
	StandIn::StartEditor();
	StandIn::StartEditor();

	// When
	const TArray<UKestraneQORINSubsystem*> Instances = GEditor->GetEditorSubsystemArrayCopy<UKestraneQORINSubsystem>();

	// Then
	ASSERT_EQ(Instances.Num(), 1);
	EXPECT_EQ(PluginSubsystem(), Instances[0]);
	EXPECT_EQ(Instances[0]->GetClass(), UKestraneQORINSubsystem::StaticClass());
	EXPECT_EQ(Instances[0]->GetOuter(), GEditor);
	int32 AmongAllEditorSubsystems = 0;
	for (UEditorSubsystem* Subsystem : GEditor->GetEditorSubsystemArrayCopy<UEditorSubsystem>())
	{
		AmongAllEditorSubsystems += Subsystem == Instances[0] ? 1 : 0;
	}
	EXPECT_EQ(AmongAllEditorSubsystems, 1);
	EXPECT_NE(GEditor->GetEditorSubsystem<UEditorSubsystem>(), nullptr) << "a base class finds an instance of a class derived from it";
}

TEST_F(EditorSubsystems, ThePluginSubsystemStartsWithTheDefaultSettingsAndEmptyReportStrings)
{
	StandIn::StartEditor();

	const UKestraneQORINSubsystem* Subsystem = PluginSubsystem();

	ASSERT_NE(Subsystem, nullptr);
	EXPECT_EQ(Subsystem->TextureAuditMinSizeMB, 1.0f);
	EXPECT_EQ(Subsystem->TextureAuditMaxEntries, 100);
	EXPECT_TRUE(Subsystem->bWriteReportToFile);
	EXPECT_TRUE(Subsystem->ReportBuffer.IsEmpty());
	EXPECT_TRUE(Subsystem->ReportFileName.IsEmpty());
}

TEST_F(EditorSubsystems, SettingsAndReportTextAreNotKeptAcrossANewEditorRun)
{
	// Given a run whose subsystem was changed
	StandIn::StartEditor();
	UKestraneQORINSubsystem* First = PluginSubsystem();
	ASSERT_NE(First, nullptr);
	First->TextureAuditMinSizeMB = 5.0f;
	First->TextureAuditMaxEntries = 7;
	First->bWriteReportToFile = false;
	First->ReportBuffer = TEXT("left over\n");
	First->ReportFileName = TEXT("QORIN_Report_20260314_150926.txt");

	// When the editor stops and starts again
	StandIn::StopEditor();
	StandIn::StartEditor();

	// Then
	const UKestraneQORINSubsystem* Second = PluginSubsystem();
	ASSERT_NE(Second, nullptr);
	EXPECT_EQ(Second->TextureAuditMinSizeMB, 1.0f);
	EXPECT_EQ(Second->TextureAuditMaxEntries, 100);
	EXPECT_TRUE(Second->bWriteReportToFile);
	EXPECT_TRUE(Second->ReportBuffer.IsEmpty());
	EXPECT_TRUE(Second->ReportFileName.IsEmpty());
}

TEST_F(EditorSubsystems, ASubsystemExistsOnlyWhenItsClassAsksForItAndIsDestroyedWhenTheEditorStops)
{
	struct FCase
	{
		bool bShouldCreate;
		int32 Instances;
	};
	for (const FCase Case : {FCase{false, 0}, FCase{true, 1}})
	{
		// Given
		UOptInEditorSubsystem::Reset(Case.bShouldCreate);

		// When
		StandIn::StartEditor();
		const int32 Instances = GEditor->GetEditorSubsystemArrayCopy<UOptInEditorSubsystem>().Num();
		const bool bFound = GEditor->GetEditorSubsystem<UOptInEditorSubsystem>() != nullptr;
		const int32 InitializedWhileRunning = UOptInEditorSubsystem::Initialized;
		const int32 DestroyedWhileRunning = UOptInEditorSubsystem::Destroyed;
		StandIn::StopEditor();

		// Then
		EXPECT_EQ(Instances, Case.Instances) << Case.bShouldCreate;
		EXPECT_EQ(bFound, Case.Instances == 1) << Case.bShouldCreate;
		EXPECT_EQ(InitializedWhileRunning, Case.Instances) << Case.bShouldCreate;
		EXPECT_EQ(DestroyedWhileRunning, 0) << Case.bShouldCreate;
		EXPECT_EQ(UOptInEditorSubsystem::Deinitialized, Case.Instances) << Case.bShouldCreate;
		EXPECT_EQ(UOptInEditorSubsystem::Destroyed, Case.Instances) << Case.bShouldCreate;
	}
}
