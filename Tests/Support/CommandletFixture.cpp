#include "Support/CommandletFixture.h"

#include "Containers/StringConv.h"
#include "Editor.h"
#include "StandIn/EditorLifecycle.h"
#include "Support/CommandletLookup.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

void FCommandletTest::SetUp()
{
	FContentTest::SetUp();
	StandIn::StartEditor();
	UClass* Class = FindCommandletClass(TEXT("KestraneQORINCommandlet"));
	// A failed assert here ends SetUp with Object left null.
	ASSERT_NE(Class, nullptr);
	Object = NewObject<UCommandlet>(nullptr, Class);
}

void FCommandletTest::TearDown()
{
	delete Object;
	StandIn::StopEditor();
	FContentTest::TearDown();
}

int32 FCommandletTest::Run(const std::string& Options)
{
	// The options follow "-run=KestraneQORIN " and are converted from UTF-8 to UTF-16 for Main.
	return Object->Main(FString(StringConv::Utf8ToUtf16("-run=KestraneQORIN " + Options)));
}

UKestraneQORINSubsystem* FCommandletTest::EditorSubsystem()
{
	return GEditor->GetEditorSubsystem<UKestraneQORINSubsystem>();
}

std::vector<std::string> FCommandletTest::LogLinesStartingWith(const std::string& Prefix) const
{
	return LinesStartingWith(Log->LogLines(), Prefix);
}

size_t FCommandletTest::NumFilesIn(const std::filesystem::path& Folder)
{
	std::error_code Ignored;
	// The error_code overload makes a missing folder count as 0. The recursive iterator counts
	// entries at every depth, files and folders alike.
	return std::filesystem::is_directory(Folder, Ignored) ? (size_t)std::distance(std::filesystem::recursive_directory_iterator(Folder), {}) : 0u;
}
