#include "CoreMinimal.h"
#include "Editor.h"
#include "EditorSubsystem.h"
#include "FixtureEditorSubsystem.h"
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
		// Returns the static switch rather than per-object state, so a test decides before
		// StartEditor whether an instance is created.
		virtual bool ShouldCreateSubsystem(UObject* /*Outer*/) const override { return bCreate; }
		virtual void Initialize(FSubsystemCollectionBase& /*Collection*/) override { ++Initialized; }
		virtual void Deinitialize() override { ++Deinitialized; }

		// SetUp and TearDown call this with false, so the class stays out of every other test's
		// editor runs.
		static void Reset(bool bInCreate)
		{
			bCreate = bInCreate;
			Initialized = Deinitialized = Destroyed = 0;
		}

		// Static because the editor creates and destroys the instance; the counters outlive it and
		// are read after StopEditor.
		static inline bool bCreate = false;
		static inline int32 Initialized = 0;
		static inline int32 Deinitialized = 0;
		static inline int32 Destroyed = 0;
	};

	STANDIN_IMPLEMENT_CLASS(UOptInEditorSubsystem, "OptInEditorSubsystem", "/Script/EditorFixture", CLASS_Native | CLASS_Intrinsic)

	class EditorSubsystemCollection : public ::testing::Test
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

		// Null when no editor runs, so callers assert on it before dereferencing.
		static UFixtureEditorSubsystem* Fixture() { return GEditor ? GEditor->GetEditorSubsystem<UFixtureEditorSubsystem>() : nullptr; }
	};
} // namespace

TEST_F(EditorSubsystemCollection, ThereIsNoEditorBeforeItStartsOrAfterItStops)
{
	EXPECT_EQ(GEditor, nullptr);

	UEditorEngine* Started = StandIn::StartEditor();
	EXPECT_NE(Started, nullptr);
	EXPECT_EQ(GEditor, Started);

	StandIn::StopEditor();
	EXPECT_EQ(GEditor, nullptr);
}

TEST_F(EditorSubsystemCollection, AnEditorRunHasExactlyOneInstanceOfEachClassOwnedByTheEditorAndFoundThroughItsBase)
{
	// Given an editor started, and started again while it runs
	StandIn::StartEditor();
	// A second StartEditor while one is running must not add a second instance; the count of 1
	// below checks this.
	StandIn::StartEditor();

	// When
	const TArray<UFixtureEditorSubsystem*> Instances = GEditor->GetEditorSubsystemArrayCopy<UFixtureEditorSubsystem>();

	// Then
	ASSERT_EQ(Instances.Num(), 1);
	EXPECT_EQ(Fixture(), Instances[0]);
	EXPECT_EQ(Instances[0]->GetClass(), UFixtureEditorSubsystem::StaticClass());
	EXPECT_EQ(Instances[0]->GetOuter(), GEditor);
	int32 AmongAllEditorSubsystems = 0;
	// Listing by the UEditorSubsystem base must include the same object exactly once, not a copy
	// or a duplicate.
	for (UEditorSubsystem* Subsystem : GEditor->GetEditorSubsystemArrayCopy<UEditorSubsystem>())
	{
		AmongAllEditorSubsystems += Subsystem == Instances[0] ? 1 : 0;
	}
	EXPECT_EQ(AmongAllEditorSubsystems, 1);
	EXPECT_NE(GEditor->GetEditorSubsystem<UEditorSubsystem>(), nullptr) << "a base class finds an instance of a class derived from it";
}

TEST_F(EditorSubsystemCollection, ANewEditorRunStartsFromTheClassDefaults)
{
	// Given a run whose subsystem was changed
	StandIn::StartEditor();
	ASSERT_NE(Fixture(), nullptr);
	// These differ from the header's defaults of 1.0, 100 and true, so an object carried over from
	// the previous run would show after the restart.
	Fixture()->SizeMB = 5.0f;
	Fixture()->Count = 7;
	Fixture()->bEnabled = false;

	// When the editor stops and starts again
	StandIn::StopEditor();
	StandIn::StartEditor();

	// Then
	ASSERT_NE(Fixture(), nullptr);
	EXPECT_EQ(Fixture()->SizeMB, 1.0f);
	EXPECT_EQ(Fixture()->Count, 100);
	EXPECT_TRUE(Fixture()->bEnabled);
}

TEST_F(EditorSubsystemCollection, ASubsystemExistsOnlyWhenItsClassAsksForItAndIsDestroyedWhenTheEditorStops)
{
	struct FCase
	{
		bool bShouldCreate;
		int32 Instances;
	};
	// Case false expects no instance. Case true expects one instance, initialized once while
	// running, then deinitialized and destroyed once by StopEditor.
	for (const FCase Case : {FCase{false, 0}, FCase{true, 1}})
	{
		// Given
		UOptInEditorSubsystem::Reset(Case.bShouldCreate);

		// When
		StandIn::StartEditor();
		const int32 Instances = GEditor->GetEditorSubsystemArrayCopy<UOptInEditorSubsystem>().Num();
		const bool bFound = GEditor->GetEditorSubsystem<UOptInEditorSubsystem>() != nullptr;
		const int32 InitializedWhileRunning = UOptInEditorSubsystem::Initialized;
		// Read before StopEditor: nothing may be destroyed while the editor is still running.
		const int32 DestroyedWhileRunning = UOptInEditorSubsystem::Destroyed;
		StandIn::StopEditor();

		// Then
		EXPECT_EQ(Instances, Case.Instances) << Case.bShouldCreate;
		EXPECT_EQ(bFound, Case.Instances == 1) << Case.bShouldCreate;
		EXPECT_EQ(InitializedWhileRunning, Case.Instances) << Case.bShouldCreate;
		EXPECT_EQ(DestroyedWhileRunning, 0) << Case.bShouldCreate;
		// Read after StopEditor: stopping must deinitialize and destroy exactly the instances that
		// were created.
		EXPECT_EQ(UOptInEditorSubsystem::Deinitialized, Case.Instances) << Case.bShouldCreate;
		EXPECT_EQ(UOptInEditorSubsystem::Destroyed, Case.Instances) << Case.bShouldCreate;
	}
}
