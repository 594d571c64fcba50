/*
 * Makes a uniquely named folder under the temporary folder, which the destructor removes with
 * everything in it. FreshFolderIn empties or creates a named subfolder inside it for one test.
 */
#include "TestSupport/ScratchFolder.h"

#include <stdlib.h>
#include <string>

namespace
{
	std::filesystem::path MakeFolder(const char* Prefix)
	{
		std::string Template = (std::filesystem::temp_directory_path() / (std::string(Prefix) + ".XXXXXX")).string();
		// mkdtemp fills in the XXXXXX in place and returns null on failure, which leaves the path
		// empty.
		return mkdtemp(Template.data()) ? std::filesystem::path(Template) : std::filesystem::path();
	}
} // namespace

FScratchFolder::FScratchFolder(const char* Prefix)
    : Path(MakeFolder(Prefix))
{
}

FScratchFolder::~FScratchFolder()
{
	if (!Path.empty())
	{
		std::error_code Ignored;
		std::filesystem::remove_all(Path, Ignored);
	}
}

std::filesystem::path FreshFolderIn(const FScratchFolder& Root, const std::string& Name)
{
	const std::filesystem::path Dir = Root.Path / Name;
	// Both calls throw on failure, since they take no error code, so a test never runs in a
	// half-prepared folder.
	std::filesystem::remove_all(Dir);
	std::filesystem::create_directories(Dir);
	return Dir;
}
