#include "AssetsJsonLoader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>

namespace
{
	using namespace StandInAssetsJson;

	class FAssetsJsonFileTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Directory = std::filesystem::temp_directory_path() / ("ProjectLoaderTests-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device()()));
			std::filesystem::create_directories(Directory);
		}

		void TearDown() override
		{
			std::error_code Ignored;
			std::filesystem::remove_all(Directory, Ignored);
		}

		std::string WriteFile(const std::string& Name, const std::string& Contents) const
		{
			const std::filesystem::path Path = Directory / Name;
			std::ofstream(Path, std::ios::binary) << Contents;
			return Path.string();
		}

		std::filesystem::path Directory;
	};

	TEST_F(FAssetsJsonFileTest, MissingFileGivesAnEmptyProject)
	{
		// Given a project that already holds a record and a path where no file exists
		FProjectDesc Project;
		Project.Assets.emplace_back();
		std::string Error;
		bool bFound = true;

		// When the file is loaded
		const bool bLoaded = LoadAssetsJsonFile((Directory / "Assets.json").string(), Project, Error, bFound);

		// Then that is an empty registry, not an error
		EXPECT_TRUE(bLoaded) << Error;
		EXPECT_FALSE(bFound);
		EXPECT_TRUE(Project.Assets.empty());
	}

	TEST_F(FAssetsJsonFileTest, ExistingFileIsParsedAndNamedInItsErrors)
	{
		// Given a good file and a bad one
		const std::string Good = WriteFile("Good.json", R"({"assets": [{"objectPath": "/Game/M.M", "class": "Material"}]})");
		const std::string Bad = WriteFile("Bad.json", "{\"assets\": [\n}");
		FProjectDesc Project;
		std::string Error;
		bool bFound = false;

		// When each is loaded
		const bool bGoodLoaded = LoadAssetsJsonFile(Good, Project, Error, bFound);
		bool bBadFound = false;
		std::string BadError;
		FProjectDesc Unused;
		const bool bBadLoaded = LoadAssetsJsonFile(Bad, Unused, BadError, bBadFound);

		// Then the good one fills the project, and the bad one's error starts with its path and position
		EXPECT_TRUE(bGoodLoaded) << Error;
		EXPECT_TRUE(bFound);
		ASSERT_EQ(Project.Assets.size(), 1u);
		EXPECT_EQ(Project.Assets[0].ClassPath, "/Script/Engine.Material");
		EXPECT_FALSE(bBadLoaded);
		EXPECT_TRUE(bBadFound);
		EXPECT_EQ(BadError.rfind(Bad + ":2:1: malformed JSON: ", 0), 0u) << BadError;
	}

	TEST_F(FAssetsJsonFileTest, UnreadableFileIsAnError)
	{
		// Given a directory where the file should be
		std::filesystem::create_directory(Directory / "Assets.json");
		const std::string Path = (Directory / "Assets.json").string();
		FProjectDesc Project;
		std::string Error;
		bool bFound = false;

		// When it is loaded
		const bool bLoaded = LoadAssetsJsonFile(Path, Project, Error, bFound);

		// Then it fails with one line naming the path
		EXPECT_FALSE(bLoaded);
		EXPECT_EQ(Error.rfind(Path + ": cannot read the file: ", 0), 0u) << Error;
		EXPECT_EQ(Error.find('\n'), std::string::npos);
	}
} // namespace
