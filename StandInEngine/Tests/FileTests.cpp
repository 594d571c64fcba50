/*
 * Checks the engine's file writing, saving and moving against real files in a scratch folder
 * shared by the process, with failures injected through FScopedFailingPlatformFile. Each test
 * makes its own folder through TempDir, acts through the engine's file APIs, then reads the result
 * back with std::filesystem and ReadFile. Side effects are watched through two scoped helpers:
 * FSleepCount records each requested wait instead of sleeping, and FLogLines records each GLog
 * line. Both hook in when built and unhook when destroyed, so in looped cases they are declared
 * inside the loop body to start empty for each case. Log expectations are whole formatted lines,
 * so the exact wording and order of the engine's messages are part of each test.
 */
#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/OutputDeviceRedirector.h"
#include "StandIn/FailingPlatformFile.h"
#include "StandIn/ProcessSleep.h"
#include "TestSupport/FileContent.h"
#include "TestSupport/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
	// One folder per process: other builds may run the same test at the same moment.
	const FScratchFolder Scratch("StandInEngineTests");

	// Each test passes its own name, so tests do not share files within the scratch folder.
	std::filesystem::path TempDir(const char* Name)
	{
		return FreshFolderIn(Scratch, Name);
	}

	// Goes through path::string() and then UTF-8 to UTF-16, so the FString names the same file as
	// the std::filesystem path.
	FString Native(const std::filesystem::path& Path)
	{
		return FString(StringConv::Utf8ToUtf16(Path.string()));
	}

	// Counts the waits instead of sleeping through them.
	struct FSleepCount
	{
		FSleepCount()
		{
			// The handler captures this, so the object must stay where it is while installed; the
			// destructor clears the handler, so at most one should exist at a time.
			StandIn::SetSleepHandler([this](float Seconds) { Waits.push_back(Seconds); });
		}
		~FSleepCount() { StandIn::SetSleepHandler(nullptr); }
		std::vector<float> Waits;
	};

	// Every message GLog is handed while it exists, as "Category: Verbosity: Message".
	struct FLogLines : FOutputDevice
	{
		FLogLines() { GLog->AddOutputDevice(this); }
		virtual ~FLogLines() override { GLog->RemoveOutputDevice(this); }
		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			// The formatted line is converted to UTF-8 so tests can compare it with std::string
			// literals.
			Lines.push_back(StringConv::Utf16ToUtf8(FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V).GetStdView()));
		}
		std::vector<std::string> Lines;
	};
} // namespace

TEST(FileWriter, MakesTheFilesFolderWithItsParentsBeforeOpeningIt)
{
	const std::filesystem::path Dir = TempDir("Writer");
	const FString Path(StringConv::Utf8ToUtf16((Dir / "a" / "b" / "out.txt").string()));
	FLogLines Log;

	// The folders a and b do not exist yet; a true result and the readable file show the helper
	// created them.
	const bool bSaved = FFileHelper::SaveStringToFile(FString(u"text"), *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM);

	EXPECT_TRUE(bSaved);
	EXPECT_EQ(ReadFile(Dir / "a" / "b" / "out.txt"), "text");
	// No log line: creating the missing folders is silent.
	EXPECT_TRUE(Log.Lines.empty());
}

TEST(FileWriter, AFileThatCannotBeOpenedIsNoWriterAndNoLogLine)
{
	const std::filesystem::path Dir = TempDir("Unwritable");
	// A file where the folder should be: neither the folder nor the file can be made.
	std::ofstream(Dir / "taken") << "x";
	const FString Path(StringConv::Utf8ToUtf16((Dir / "taken" / "out.txt").string()));
	// The same outcome for all three flag sets shows Append and Silent change nothing when the
	// file cannot be opened.
	for (const uint32 WriteFlags : {(uint32)FILEWRITE_None, (uint32)FILEWRITE_Append, (uint32)FILEWRITE_Silent})
	{
		SCOPED_TRACE(WriteFlags);
		FLogLines Log;

		// The writer is asked for both directly and through SaveStringToFile, so both paths are
		// checked for silence.
		const std::unique_ptr<FArchive> Writer(IFileManager::Get().CreateFileWriter(*Path, WriteFlags));
		const bool bSaved = FFileHelper::SaveStringToFile(FString(u"text"), *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM, &IFileManager::Get(), WriteFlags);

		EXPECT_EQ(Writer, nullptr);
		EXPECT_FALSE(bSaved);
		EXPECT_EQ(Log.Lines, std::vector<std::string>()) << "the engine's writer and helper say nothing; the caller does";
	}
}

TEST(SaveStringToFile, AFailedWriteIsTheFileManagersErrorAndThenTheHelpersWarning)
{
	const std::filesystem::path Dir = TempDir("WriteFails");
	const std::string Utf8Path = (Dir / "out.txt").string();
	const FString Path(StringConv::Utf8ToUtf16(Utf8Path));
	// The expected lines quote the UTF-8 path exactly as the engine prints it, quotes and final
	// period included.
	const std::string Error = "LogFileManager: Error: Error writing to file '" + Utf8Path + "'.";
	const std::string Warning = "LogStreaming: Warning: Failed to write file '" + Utf8Path + "' error.";
	struct FCase
	{
		const char* Name;
		// Small texts stay in the writer's buffer until it is closed; large ones go straight through.
		size_t Length;
		uint32 WriteFlags;
		std::vector<std::string> Expected;
	};
	// Each text is longer than the 10 bytes allowed; a Silent writer loses the file manager's
	// error, but the helper's warning still follows.
	const FCase Cases[] = {
	    {"written when closed", 100, FILEWRITE_None, {Error, Warning}},
	    {"written straight through", 20000, FILEWRITE_None, {Error, Warning}},
	    {"a silent writer", 20000, FILEWRITE_Silent, {Warning}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The failing platform file is scoped to one case, so files written outside the loop are
		// unaffected.
		FScopedFailingPlatformFile Failing;
		Failing->FailWritesAfterBytes = 10;
		FLogLines Log;

		const bool bSaved = FFileHelper::SaveStringToFile(FString(std::u16string(Case.Length, u'x')), *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM,
		                                                  &IFileManager::Get(), Case.WriteFlags);

		EXPECT_FALSE(bSaved);
		EXPECT_EQ(Log.Lines, Case.Expected);
	}
}

TEST(SaveStringToFile, WritesUtf8WithoutByteOrderMarkAndReplacesTheFile)
{
	const std::filesystem::path Dir = TempDir("Utf8");
	const FString Path(StringConv::Utf8ToUtf16((Dir / "out.txt").string()));
	// The first version is longer, so the later check shows the file is truncated rather than
	// overwritten in place.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(u"a long first version"), *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM));

	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(u"caf\u00e9 \U0001F600\n"), *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM));

	// The é becomes two UTF-8 bytes and the emoji, a surrogate pair in UTF-16, one four-byte
	// sequence; no byte order mark comes first.
	EXPECT_EQ(ReadFile(Dir / "out.txt"), "caf\xC3\xA9 \xF0\x9F\x98\x80\n");
}

TEST(SaveStringToFile, FailsWhenTheDiskFillsAndCreateDirectoryTreeMakesParents)
{
	const std::filesystem::path Dir = TempDir("Full");
	const FString Nested(StringConv::Utf8ToUtf16((Dir / "a" / "b" / "c").string()));
	// The folders are made before failures are injected, so only the write below can fail.
	ASSERT_TRUE(FPlatformFileManager::Get().GetPlatformFile().CreateDirectoryTree(*Nested));
	EXPECT_TRUE(std::filesystem::is_directory(Dir / "a" / "b" / "c"));

	FScopedFailingPlatformFile Failing;
	// Writes stop after 5000 of the 20000 bytes; the file then holds exactly those 5000.
	Failing->FailWritesAfterBytes = 5000;
	const FString Path = Nested / TEXT("big.txt");
	EXPECT_FALSE(FFileHelper::SaveStringToFile(FString(std::u16string(20000, u'x')), *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM));
	EXPECT_EQ(std::filesystem::file_size(Dir / "a" / "b" / "c" / "big.txt"), 5000u) << "a partial file is left for the caller to deal with";
}

TEST(FileManagerMove, DeletesTheOldFileAndThenRenamesMakingTheFolderFirst)
{
	const std::filesystem::path Dir = TempDir("Move");
	std::ofstream(Dir / "new.tmp") << "new";
	std::ofstream(Dir / "old.txt") << "old";
	FScopedFailingPlatformFile Failing;
	bool bOldFileThereAtRename = true;
	// Runs just before the rename with the destination; recording whether it still exists shows
	// the old file was deleted first.
	Failing->BeforeMoveFile = [&](const TCHAR* To, const TCHAR*) { bOldFileThereAtRename = std::filesystem::exists(StringConv::Utf16ToUtf8(To)); };
	FLogLines Log;

	EXPECT_TRUE(IFileManager::Get().Move(*Native(Dir / "old.txt"), *Native(Dir / "new.tmp")));
	// The folder made does not exist yet; success shows Move creates it before renaming.
	EXPECT_TRUE(IFileManager::Get().Move(*Native(Dir / "made" / "here.txt"), *Native(Dir / "old.txt")));

	EXPECT_FALSE(bOldFileThereAtRename) << "two steps: between them there is no file";
	EXPECT_EQ(ReadFile(Dir / "made" / "here.txt"), "new");
	EXPECT_FALSE(std::filesystem::exists(Dir / "new.tmp"));
	EXPECT_FALSE(std::filesystem::exists(Dir / "old.txt"));
	EXPECT_TRUE(Log.Lines.empty());
}

TEST(FileManagerMove, ARenameThatFailsIsTriedTenTimesMoreAndTheOldFileIsLost)
{
	const std::filesystem::path Dir = TempDir("MoveFails");
	struct FCase
	{
		bool bDoNotRetryOrError;
		size_t NumWaits;
		size_t NumLogLines;
		int32 NumRenames;
	};
	// With every rename failing, the first try plus 10 retries gives 11 renames, 10 waits of 0.5 s
	// and 11 log lines ending in the error; the second case's final flag gives one rename, no wait
	// and no line.
	for (const FCase& Case : {FCase{false, 10, 11, 11}, FCase{true, 0, 0, 1}})
	{
		std::ofstream(Dir / "new.tmp") << "new";
		std::ofstream(Dir / "old.txt") << "old";
		FScopedFailingPlatformFile Failing;
		Failing->bFailMoveFile = true;
		FSleepCount Sleeps;
		FLogLines Log;

		// After the paths come replace as true, two flags left false, then the flag that skips
		// retries and logging.
		EXPECT_FALSE(IFileManager::Get().Move(*Native(Dir / "old.txt"), *Native(Dir / "new.tmp"), true, false, false, Case.bDoNotRetryOrError));

		EXPECT_EQ(Failing->NumMoveFiles, Case.NumRenames);
		EXPECT_EQ(Sleeps.Waits, std::vector<float>(Case.NumWaits, 0.5f));
		EXPECT_EQ(Log.Lines.size(), Case.NumLogLines);
		if (Case.NumLogLines > 0)
		{
			EXPECT_EQ(Log.Lines.back(), "LogFileManager: Error: Error moving file '" + (Dir / "new.tmp").string() + "' to '" + (Dir / "old.txt").string() + "'.");
		}
		// In both cases old.txt is gone, since its deletion precedes every rename attempt.
		EXPECT_FALSE(std::filesystem::exists(Dir / "old.txt")) << "deleted before the rename failed";
		EXPECT_EQ(ReadFile(Dir / "new.tmp"), "new");
	}
}

TEST(FileManagerMove, AnOldFileThatCannotBeDeletedIsTriedOnceMoreHalfASecondLater)
{
	const std::filesystem::path Dir = TempDir("MoveDelete");
	struct FCase
	{
		int32 NumDeletesFailing;
		bool bMoved;
		std::vector<std::string> LogLines;
	};
	const std::string Old = (Dir / "old.txt").string();
	// One failing delete is retried after 0.5 s and recovers; with two, the retry fails too, Move
	// returns false and old.txt keeps its text.
	const FCase Cases[] = {
	    {1, true, {"LogFileManager: Warning: DeleteFile was unable to delete '" + Old + "', retrying in .5s...", "LogFileManager: Warning: DeleteFile recovered during retry!"}},
	    {2, false, {"LogFileManager: Warning: DeleteFile was unable to delete '" + Old + "', retrying in .5s...", "LogFileManager: Error: Error deleting file '" + Old + "'."}},
	};
	for (const FCase& Case : Cases)
	{
		std::ofstream(Dir / "new.tmp") << "new";
		std::ofstream(Dir / "old.txt") << "old";
		FScopedFailingPlatformFile Failing;
		Failing->NumDeleteFilesToFail = Case.NumDeletesFailing;
		FSleepCount Sleeps;
		FLogLines Log;

		EXPECT_EQ(IFileManager::Get().Move(*Native(Dir / "old.txt"), *Native(Dir / "new.tmp")), Case.bMoved);

		// Each case waits exactly once, so a delete is retried at most once.
		EXPECT_EQ(Sleeps.Waits, std::vector<float>{0.5f});
		EXPECT_EQ(Log.Lines, Case.LogLines);
		EXPECT_EQ(ReadFile(Dir / "old.txt"), Case.bMoved ? "new" : "old");
	}
}

TEST(FileManagerMove, WithoutReplaceAnExistingFileIsStillReplacedAsLinuxRenames)
{
	const std::filesystem::path Dir = TempDir("MoveNoReplace");
	std::ofstream(Dir / "new.tmp") << "new";
	std::ofstream(Dir / "old.txt") << "old";

	// Replace false still overwrites old.txt, as a rename does on Linux; the second call has no
	// source, and its final true argument keeps it from retrying or logging.
	EXPECT_TRUE(IFileManager::Get().Move(*Native(Dir / "old.txt"), *Native(Dir / "new.tmp"), false));
	EXPECT_FALSE(IFileManager::Get().Move(*Native(Dir / "other.txt"), *Native(Dir / "missing.tmp"), true, false, false, true)) << "no source, no move";

	EXPECT_EQ(ReadFile(Dir / "old.txt"), "new");
}
