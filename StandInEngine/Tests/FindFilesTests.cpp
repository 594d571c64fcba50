#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "HAL/FileManager.h"
#include "TestSupport/ScratchFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(FindFiles, ListsNamesWithoutFolderThatMatchTheWildcardIgnoringCase)
{
	const FScratchFolder Scratch("StandInFindFiles");
	ASSERT_FALSE(Scratch.Path.empty());
	const std::filesystem::path& Dir = Scratch.Path;
	for (const char* Name : {"QORIN_Report_1.txt", "Notes.TXT", "report.log", "a.txt.bak", "Ünï.txt"})
	{
		std::ofstream(Dir / Name) << "x";
	}
	// A folder with a .txt name, so the extension and files-only cases show that folders are left
	// out.
	std::filesystem::create_directories(Dir / "Old.txt");
	const FString Folder(StringConv::Utf8ToUtf16(Dir.string()));

	struct FCase
	{
		const char* What;
		std::vector<std::string> Expected;
		TArray<FString> Found;
	};
	std::vector<FCase> Cases;
	auto Sorted = [](const TArray<FString>& Names)
	{
		std::vector<std::string> Out;
		for (const FString& Name : Names)
		{
			Out.push_back(StringConv::Utf16ToUtf8(Name.GetStdView()));
		}
		std::sort(Out.begin(), Out.end());
		return Out;
	};
	{
		FCase Case{"every file of the folder", {"Notes.TXT", "QORIN_Report_1.txt", "a.txt.bak", "report.log", "Ünï.txt"}, {}};
		IFileManager::Get().FindFiles(Case.Found, *Folder);
		Cases.push_back(Case);
	}
	for (const TCHAR* Extension : {TEXT("txt"), TEXT(".txt"), TEXT("*.txt")})
	{
		// a.txt.bak is expected to be left out, because only the last extension is matched, while
		// Notes.TXT matches without regard to case.
		FCase Case{"one extension, however written", {"Notes.TXT", "QORIN_Report_1.txt", "Ünï.txt"}, {}};
		IFileManager::Get().FindFiles(Case.Found, *Folder, Extension);
		Cases.push_back(Case);
	}
	{
		FCase Case{"a pattern with ? and *, files only", {"QORIN_Report_1.txt"}, {}};
		IFileManager::Get().FindFiles(Case.Found, *(Folder / TEXT("qorin_report_?.*")), true, false);
		Cases.push_back(Case);
	}
	{
		FCase Case{"folders only", {"Old.txt"}, {}};
		IFileManager::Get().FindFiles(Case.Found, *(Folder / TEXT("*")), false, true);
		Cases.push_back(Case);
	}
	{
		FCase Case{"a folder that does not exist", {}, {}};
		IFileManager::Get().FindFiles(Case.Found, *(Folder / TEXT("Missing")));
		Cases.push_back(Case);
	}
	for (const FCase& Case : Cases)
	{
		std::vector<std::string> Expected = Case.Expected;
		std::sort(Expected.begin(), Expected.end());
		EXPECT_EQ(Sorted(Case.Found), Expected) << Case.What;
	}
}
