/*
 * Tests the engine's path functions and file layer as the StandIn layer supplies them. Helpers
 * convert between FString and UTF-8, find the executable's folder, and move the working directory
 * for one scope. That lets the tests show relative paths resolving against the binaries folder
 * rather than the working directory. StandIn::SetProjectDir is called before each ProjectDir read.
 * Temporary folders come from one scratch folder shared by the whole file, and the tests that make
 * them remove them.
 */
#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformFileManager.h"
#include "HAL/PlatformProcess.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "StandIn/ProjectContext.h"
#include "TestSupport/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <unistd.h>

// Paths as the engine gives them: the project folder relative to the binaries folder, and every
// relative path resolved against that folder, wherever the process was started.
namespace
{
	std::string Utf8(const FString& Text)
	{
		return StringConv::Utf16ToUtf8(Text.GetStdView());
	}

	FString Wide(const std::string& Text)
	{
		return FString(StringConv::Utf8ToUtf16(Text));
	}

	// FPlatformProcess::BaseDir ends in a slash, as the first test checks, so this string is the
	// folder followed by '/'.
	std::string BaseDir()
	{
		return StringConv::Utf16ToUtf8(FPlatformProcess::BaseDir());
	}

	// Because the base ends in '/', parent_path only drops that slash: /w/bin/ gives /w/bin, the
	// binaries folder itself.
	std::filesystem::path BinariesFolder()
	{
		return std::filesystem::path(BaseDir()).parent_path();
	}

	// "../" once for each folder of the binaries folder: the climb from it to the file system's root.
	std::string ClimbToRoot()
	{
		std::string Climb;
		const std::string Base = BaseDir();
		// Counts the slashes after the leading one: for /opt/game/bin/ the slashes after opt, game
		// and bin give "../../../".
		for (size_t Index = 1; Index < Base.size(); ++Index)
		{
			Climb += Base[Index] == '/' ? "../" : "";
		}
		return Climb;
	}

	// The working directory for the life of a scope, somewhere other than the binaries folder.
	class FScopedWorkingDirectory
	{
	public:
		// Keeps the current directory before changing it, so the destructor restores it even when
		// an ASSERT leaves the test early.
		explicit FScopedWorkingDirectory(const std::filesystem::path& Dir)
		    : Previous(std::filesystem::current_path())
		{
			std::filesystem::current_path(Dir);
		}
		~FScopedWorkingDirectory() { std::filesystem::current_path(Previous); }

	private:
		std::filesystem::path Previous;
	};

	// At namespace scope, so it exists before any test runs and every TempDir call draws on the
	// same folder.
	const FScratchFolder Scratch("StandInPathsTests");

	std::filesystem::path TempDir(const char* Name)
	{
		return FreshFolderIn(Scratch, Name);
	}
} // namespace

TEST(Paths, BaseDirIsTheExecutablesFolderWithATrailingSlash)
{
	// On Linux, /proc/self/exe links to the running executable, so its folder plus '/' is what
	// BaseDir must match.
	EXPECT_EQ(BaseDir(), std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/");
}

TEST(Paths, ProjectDirIsTheProjectFolderRelativeToTheBinariesFolder)
{
	const std::string Base = BaseDir();
	const std::string Parent = std::filesystem::path(Base).parent_path().parent_path().string();
	const std::string BinariesName = std::filesystem::path(Base).parent_path().filename().string();
	struct FCase
	{
		std::string Given;
		std::string ProjectDir;
	};
	// With a base of /w/bin/, Parent is /w, so /w/Sibling/P becomes ../Sibling/P/. The binx case
	// shows that a folder whose name merely starts with the binaries folder's name still needs the
	// climb.
	const FCase Cases[] = {
	    // Up to the first folder the two paths share, then down.
	    {Parent + "/Sibling/P", "../Sibling/P/"},
	    {Parent + "/Sibling/P/", "../Sibling/P/"},
	    {"/KestraneQORINNoSuchTopFolder/P", ClimbToRoot() + "KestraneQORINNoSuchTopFolder/P/"},
	    // A folder below the binaries folder needs no climb.
	    {Base + "Inner/P", "Inner/P/"},
	    // Dots and backslashes as the engine normalises them.
	    {Base + "./Inner/../Other\\P", "Other/P/"},
	    {Parent + "/" + BinariesName + "x/P", "../" + BinariesName + "x/P/"},
	};
	for (const FCase& Case : Cases)
	{
		// Both dirs are read right after each set, so each case checks the conversion of the
		// folder it just gave.
		StandIn::SetProjectDir(Wide(Case.Given));

		EXPECT_EQ(Utf8(FPaths::ProjectDir()), Case.ProjectDir) << Case.Given;
		EXPECT_EQ(Utf8(FPaths::ProjectSavedDir()), Case.ProjectDir + "Saved/") << Case.Given;
	}
}

TEST(Paths, ARelativeProjectFolderIsTheLaunchDirectorysAndEmptyIsTheLaunchDirectoryItself)
{
	const std::filesystem::path Launch = TempDir("Launch");
	const FScopedWorkingDirectory Working(Launch);
	// The launch folder as seen from the binaries folder; a relative project folder is expected to
	// gain this prefix.
	const std::string FromBinaries = Launch.lexically_relative(BinariesFolder()).generic_string() + "/";

	StandIn::SetProjectDir(Wide("Projects/P"));
	EXPECT_EQ(Utf8(FPaths::ProjectDir()), FromBinaries + "Projects/P/");

	StandIn::SetProjectDir(FString());
	EXPECT_EQ(Utf8(FPaths::ProjectDir()), FromBinaries);
	std::filesystem::remove_all(Launch.parent_path());
}

TEST(Paths, ConvertRelativePathToFullJoinsARelativePathToTheBinariesFolderAndCollapsesWhatItCan)
{
	const std::string Base = BaseDir();
	const std::string Parent = std::filesystem::path(Base).parent_path().parent_path().string();
	struct FCase
	{
		std::string Given;
		std::string Full;
	};
	// Relative inputs are joined to the base. Rooted ones only have . and .. collapsed, and
	// C:/Users/x passes through unchanged.
	const FCase Cases[] = {
	    {"Saved/Logs/", Base + "Saved/Logs/"},
	    {"../Sibling/file.txt", Parent + "/Sibling/file.txt"},
	    {"a\\b\\c.txt", Base + "a/b/c.txt"},
	    {"", Base},
	    {"/abs/./x/../y", "/abs/y"},
	    {"/abs/x/..", "/abs/"},
	    // A climb above the root cannot be collapsed, so the path stays as joined.
	    {"/../x", "/../x"},
	    {"C:/Users/x", "C:/Users/x"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Utf8(FPaths::ConvertRelativePathToFull(Wide(Case.Given))), Case.Full) << Case.Given;
	}
}

TEST(Paths, OnlyARootedPathIsNotRelative)
{
	struct FCase
	{
		const char* Path;
		bool bRelative;
	};
	// A leading '/', a leading pair of backslashes, or a name before a colon, as in C:/x,
	// c:relative and root:/Game, is rooted. 1:/x, ~/x and a single backslash stay relative.
	const FCase Cases[] = {
	    {"", true},
	    {"Saved/", true},
	    {"../x", true},
	    {"~/x", true},
	    {"1:/x", true},
	    {"/home/u/P/", false},
	    {"\\server\\share", true},
	    {"\\\\server\\share", false},
	    {"C:/x", false},
	    {"c:relative", false},
	    {"root:/Game", false},
	    {"/Game/Textures/T", false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FPaths::IsRelative(Wide(Case.Path)), Case.bRelative) << Case.Path;
	}
}

TEST(Paths, TheFileLayerResolvesARelativePathAgainstTheBinariesFolderNotTheWorkingDirectory)
{
	// Beside the binaries folder, so that the same relative path from the working directory names
	// another place.
	const std::string Relative = "../StandInPathsTests." + std::to_string(getpid());
	// Relative starts with "../", so substr(3) drops it and Target names the same folder beside
	// the binaries folder. The pid keeps separate runs apart.
	const std::filesystem::path Target = BinariesFolder().parent_path() / Relative.substr(3);
	const std::filesystem::path Elsewhere = TempDir("Elsewhere");
	std::filesystem::create_directories(Elsewhere / "Deeper");
	// From Deeper, the same relative path would name a folder inside Elsewhere, which the last
	// check shows was never made.
	const FScopedWorkingDirectory Working(Elsewhere / "Deeper");
	IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();

	EXPECT_TRUE(PlatformFile.CreateDirectoryTree(*Wide(Relative + "/a/b")));
	EXPECT_TRUE(FFileHelper::SaveStringToFile(FString(u"text"), *Wide(Relative + "/a/b/out.txt"), FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM));
	EXPECT_TRUE(std::filesystem::is_regular_file(Target / "a" / "b" / "out.txt"));
	EXPECT_TRUE(PlatformFile.FileExists(*Wide(Relative + "/a/b/out.txt")));
	TArray<FString> Found;
	// The extension is given as txt, and FindFiles is expected to return the bare name out.txt,
	// with no folder.
	IFileManager::Get().FindFiles(Found, *Wide(Relative + "/a/b"), TEXT("txt"));
	ASSERT_EQ(Found.Num(), 1);
	EXPECT_EQ(Utf8(Found[0]), "out.txt");
	EXPECT_TRUE(IFileManager::Get().Delete(*Wide(Relative + "/a/b/out.txt")));
	EXPECT_FALSE(std::filesystem::exists(Target / "a" / "b" / "out.txt"));

	// Had the file layer resolved against the working directory, "../" from Deeper would have
	// created this folder in Elsewhere.
	EXPECT_FALSE(std::filesystem::exists(Elsewhere / ("StandInPathsTests." + std::to_string(getpid()))));
	std::filesystem::remove_all(Target);
	std::filesystem::remove_all(Elsewhere);
}

TEST(Paths, GetPathGetCleanFilenameAndChangeExtensionSplitAtTheLastSlashOrBackslash)
{
	struct FCase
	{
		const char* Path;
		const char* Folder;
		const char* CleanName;
		const char* AsJson;
	};
	// Splits happen at the last '/' or backslash. A dot before that point, as in a.d/b, is no
	// extension. .hidden counts wholly as an extension, so it becomes .json, and in b.tar.gz only
	// the last dot is replaced.
	const FCase Cases[] = {
	    {"a/b/c.txt", "a/b", "c.txt", "a/b/c.json"},
	    {"a\\b.txt", "a", "b.txt", "a\\b.json"},
	    {"c.txt", "", "c.txt", "c.json"},
	    {"/file", "", "file", "/file"},
	    {"a/b/", "a/b", "", "a/b/"},
	    {"a.d/b", "a.d", "b", "a.d/b"},
	    {"dir/.hidden", "dir", ".hidden", "dir/.json"},
	    {"a/b.tar.gz", "a", "b.tar.gz", "a/b.tar.json"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Utf8(FPaths::GetPath(Wide(Case.Path))), Case.Folder) << Case.Path;
		EXPECT_EQ(Utf8(FPaths::GetCleanFilename(Wide(Case.Path))), Case.CleanName) << Case.Path;
		EXPECT_EQ(Utf8(FPaths::ChangeExtension(Wide(Case.Path), TEXT(".json"))), Case.AsJson) << Case.Path;
	}
	EXPECT_EQ(Utf8(FPaths::ChangeExtension(TEXT("a/b.txt"), TEXT("csv"))), "a/b.csv") << "the dot is added";
	EXPECT_EQ(Utf8(FPaths::ChangeExtension(TEXT("a/b.txt"), TEXT(""))), "a/b") << "an empty extension removes the old one";
}

TEST(Paths, CreateTempFilenameNamesAFileThatDoesNotExistWithoutMakingIt)
{
	const std::filesystem::path Dir = TempDir("Temp");
	const FString Folder = Wide(Dir.string());

	const std::string First = Utf8(FPaths::CreateTempFilename(*Folder, TEXT("R.json."), TEXT(".tmp")));
	const std::string Second = Utf8(FPaths::CreateTempFilename(*Folder, TEXT("R.json."), TEXT(".tmp")));
	const std::string Default = Utf8(FPaths::CreateTempFilename(*Folder));

	// The folder's dots are escaped before it is used as a pattern. The name must be the prefix,
	// 32 uppercase hex digits, then the suffix.
	EXPECT_TRUE(std::regex_match(First, std::regex(std::regex_replace(Dir.string(), std::regex("[.]"), "\\.") + "/R\\.json\\.[0-9A-F]{32}\\.tmp"))) << First;
	EXPECT_NE(First, Second);
	// With no prefix or suffix given, the name is just the hex digits and .tmp.
	EXPECT_TRUE(std::regex_match(Default, std::regex(".*/[0-9A-F]{32}\\.tmp"))) << Default;
	// Naming the file does not create it.
	EXPECT_FALSE(std::filesystem::exists(First));
	std::filesystem::remove_all(Dir);
}
