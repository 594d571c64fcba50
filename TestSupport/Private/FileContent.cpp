/*
 * Whole-file read and write helpers for tests. ReadFile returns "<missing>" instead of failing, so
 * a test compares it like any other content, and FilesUnder maps every regular file under a folder
 * to its content for before-and-after comparisons.
 */
#include "TestSupport/FileContent.h"

#include <fstream>
#include <sstream>

std::string ReadFile(const std::filesystem::path& Path)
{
	std::ifstream In(Path, std::ios::binary);
	if (!In)
	{
		return "<missing>";
	}
	std::ostringstream Out;
	Out << In.rdbuf();
	return Out.str();
}

bool WriteFileAtomically(const std::filesystem::path& Path, const std::string& Bytes)
{
	// The bytes go to a sibling file first; renaming it over the target replaces the old content
	// in one step.
	const std::filesystem::path Temporary = Path.string() + ".writing";
	{
		std::ofstream Out(Temporary, std::ios::binary | std::ios::trunc);
		Out << Bytes;
		if (!Out.flush())
		{
			return false;
		}
	}
	std::error_code Error;
	std::filesystem::rename(Temporary, Path, Error);
	return !Error;
}

std::map<std::string, std::string> FilesUnder(const std::filesystem::path& Folder)
{
	std::map<std::string, std::string> Files;
	// Errors are collected instead of thrown, so a folder that does not exist gives an empty map.
	std::error_code Ignored;
	for (const auto& Entry : std::filesystem::recursive_directory_iterator(Folder, Ignored))
	{
		if (Entry.is_regular_file())
		{
			// Keys are paths relative to the folder, so snapshots of the same tree taken at two
			// times compare equal.
			Files[std::filesystem::relative(Entry.path(), Folder).string()] = ReadFile(Entry.path());
		}
	}
	return Files;
}
