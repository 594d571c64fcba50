// Automation tests of the settings and of how the editor hands out the subsystem.
#if WITH_DEV_AUTOMATION_TESTS

#include "CoreMinimal.h"
#include "Editor.h"
#include "KestraneQORINSubsystem.h"
#include "Misc/AutomationTest.h"
#include "UObject/UObjectGlobals.h"

// Checks the class default object's settings against the values the subsystem header gives them,
// so changing a default there means changing it here too.
IMPLEMENT_SIMPLE_AUTOMATION_TEST(FKestraneQORINSettingsDefaultsTest, "KestraneQORIN.Settings.Defaults", EAutomationTestFlags::EditorContext | EAutomationTestFlags::EngineFilter)

bool FKestraneQORINSettingsDefaultsTest::RunTest(const FString& /*Parameters*/)
{
	// The class default object: the editor's instance may have been changed by the user.
	const UKestraneQORINSubsystem* Defaults = GetDefault<UKestraneQORINSubsystem>();
	// Stops before any field is read through a null pointer.
	if (!TestNotNull(TEXT("Class default object"), Defaults))
	{
		return false;
	}
	TestEqual(TEXT("TextureAuditMinSizeMB"), Defaults->TextureAuditMinSizeMB, 1.0f);
	TestEqual(TEXT("TextureAuditMaxEntries"), Defaults->TextureAuditMaxEntries, 100);
	TestTrue(TEXT("bWriteReportToFile"), Defaults->bWriteReportToFile);
	return true;
}

// Checks that the editor hands out a live subsystem of its own, apart from the class default
// object.
IMPLEMENT_SIMPLE_AUTOMATION_TEST(FKestraneQORINSubsystemInEditorTest, "KestraneQORIN.Editor.SubsystemReachableThroughGEditor",
                                 EAutomationTestFlags::EditorContext | EAutomationTestFlags::EngineFilter)

bool FKestraneQORINSubsystemInEditorTest::RunTest(const FString& /*Parameters*/)
{
	// Without GEditor there is no subsystem to ask for, so the test stops here.
	if (!TestNotNull(TEXT("GEditor"), GEditor))
	{
		return false;
	}
	const UKestraneQORINSubsystem* Subsystem = GEditor->GetEditorSubsystem<UKestraneQORINSubsystem>();
	TestNotNull(TEXT("GEditor->GetEditorSubsystem<UKestraneQORINSubsystem>()"), Subsystem);
	// The editor's instance is the one the audits and the user's edits change, so it must not be
	// the defaults checked above.
	TestTrue(TEXT("The editor's subsystem is an instance, not the class default object"), Subsystem != GetDefault<UKestraneQORINSubsystem>());
	return true;
}

#endif // WITH_DEV_AUTOMATION_TESTS
