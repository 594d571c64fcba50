#include "CoreMinimal.h"
#include "Containers/StringConv.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/FileHelper.h"
#include "StandIn/FailingPlatformFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
	std::string Slurp(const std::filesystem::path& Path)
	{
		std::ifstream In(Path, std::ios::binary);
		std::ostringstream Out;
		Out << In.rdbuf();
		return Out.str();
	}

	std::filesystem::path TempDir(const char* Name)
	{
		const std::filesystem::path Dir = std::filesystem::temp_directory_path() / ("StandInEngineTests." + std::to_string(getpid())) / Name;
		std::filesystem::remove_all(Dir);
		std::filesystem::create_directories(Dir);
		return Dir;
	}
} // namespace

TEST(SaveStringToFile, WritesUtf8WithoutByteOrderMarkAndReplacesTheFile)
{
	const std::filesystem::path Dir = TempDir("Utf8");
	const FString Path(StringConv::Utf8ToUtf16((Dir / "out.txt").string()));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(u"a long first version"), *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM));

	ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(u"caf\u00e9 \U0001F600\n"), *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM));

	EXPECT_EQ(Slurp(Dir / "out.txt"), "caf\xC3\xA9 \xF0\x9F\x98\x80\n");
}

TEST(SaveStringToFile, FailsWhenTheDiskFillsAndCreateDirectoryTreeMakesParents)
{
	const std::filesystem::path Dir = TempDir("Full");
	const FString Nested(StringConv::Utf8ToUtf16((Dir / "a" / "b" / "c").string()));
	ASSERT_TRUE(FPlatformFileManager::Get().GetPlatformFile().CreateDirectoryTree(*Nested));
	EXPECT_TRUE(std::filesystem::is_directory(Dir / "a" / "b" / "c"));

	FScopedFailingPlatformFile Failing;
	Failing->FailWritesAfterBytes = 5000;
	const FString Path = Nested / TEXT("big.txt");
	EXPECT_FALSE(FFileHelper::SaveStringToFile(FString(std::u16string(20000, u'x')), *Path, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM));
	EXPECT_EQ(std::filesystem::file_size(Dir / "a" / "b" / "c" / "big.txt"), 5000u) << "a partial file is left for the caller to deal with";
}
