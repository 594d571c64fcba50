/*
 * Gives each test a fresh project folder named Suite.Test inside a scratch folder for this
 * process, a frozen clock, a capture of LogKestraneQORIN and a new subsystem. TearDown deletes the
 * subsystem, stops the capture, restores the clock and removes the folder. ReportFile joins the
 * report folder with the file name that the subsystem last stored.
 */
#include "Support/PluginTestFixture.h"

#include "Containers/StringConv.h"
#include "StandIn/LocalClock.h"
#include "StandIn/ProjectContext.h"
#include "TestSupport/ScratchFolder.h"
#include "UObject/UObjectGlobals.h"

void FPluginTest::SetUp()
{
	const ::testing::TestInfo* Info = ::testing::UnitTest::GetInstance()->current_test_info();
	// Under a folder of this process's own, so runs side by side never share a project.
	static const FScratchFolder Projects("KestraneQORINTests");
	ProjectDir = FreshFolderIn(Projects, std::string(Info->test_suite_name()) + "." + Info->name());
	StandIn::SetProjectDir(FString(StringConv::Utf8ToUtf16(ProjectDir.string())));
	StandIn::FreezeLocalTime(FDateTime(2026, 3, 14, 15, 9, 26));
	Log = std::make_unique<FLogCapture>(TEXT("LogKestraneQORIN"));
	Subsystem = NewObject<UKestraneQORINSubsystem>();
}

void FPluginTest::TearDown()
{
	// The subsystem is created with NewObject in SetUp and deleted here directly. The pointer is
	// then cleared.
	delete Subsystem;
	Subsystem = nullptr;
	Log.reset();
	StandIn::ResetLocalClock();
	// This overload of remove_all throws if the folder cannot be removed.
	std::filesystem::remove_all(ProjectDir);
}

std::string FPluginTest::ReportText() const
{
	return StringConv::Utf16ToUtf8(Subsystem->ReportBuffer.GetStdView());
}

std::filesystem::path FPluginTest::ReportFile() const
{
	return ReportFolder() / StringConv::Utf16ToUtf8(Subsystem->ReportFileName.GetStdView());
}
