/*
 * Copies a project folder as a fresh clone would hold it. The file list comes from git, and when
 * git fails the code walks the folders instead, skipping the engine's output folders at the top
 * level.
 */
#include "ProjectCopy.h"

#include "TestSupport/ChildProcess.h"

#include <string>
#include <vector>

namespace
{
	// The files under Source that git tracks or would track, relative to it; false outside a checkout.
	bool ListFilesGitKeeps(const std::filesystem::path& Source, std::vector<std::filesystem::path>& OutFiles)
	{
		// -z ends each name with a NUL byte, so names with spaces come through unquoted. --others
		// with --exclude-standard adds untracked files that git does not ignore.
		const FProcessResult Listed = RunProcess({"git", "-C", Source.string(), "ls-files", "-z", "--cached", "--others", "--exclude-standard", "--", "."}, Source);
		if (Listed.ExitCode != 0)
		{
			return false;
		}
		size_t Start = 0;
		// Each NUL ends one name, so the trailing NUL yields no empty entry.
		for (size_t End = Listed.StdOut.find('\0'); End != std::string::npos; Start = End + 1, End = Listed.StdOut.find('\0', Start))
		{
			OutFiles.emplace_back(Listed.StdOut.substr(Start, End - Start));
		}
		return true;
	}
} // namespace

void CopyProjectAsCloned(const std::filesystem::path& Source, const std::filesystem::path& Destination)
{
	std::filesystem::create_directories(Destination);
	std::vector<std::filesystem::path> Files;
	if (ListFilesGitKeeps(Source, Files))
	{
		for (const std::filesystem::path& File : Files)
		{
			// A tracked file deleted in the working tree is listed but not there.
			if (std::filesystem::is_regular_file(Source / File))
			{
				std::filesystem::create_directories((Destination / File).parent_path());
				// overwrite_existing lets the copy replace files already in Destination.
				std::filesystem::copy_file(Source / File, Destination / File, std::filesystem::copy_options::overwrite_existing);
			}
		}
		return;
	}
	for (auto Entry = std::filesystem::recursive_directory_iterator(Source); Entry != std::filesystem::recursive_directory_iterator(); ++Entry)
	{
		const std::filesystem::path Relative = std::filesystem::relative(Entry->path(), Source);
		const std::string Name = Entry->path().filename().string();
		// Only top-level Saved, Intermediate and DerivedDataCache folders are skipped; folders
		// with the same names deeper down are copied.
		if (Entry->is_directory() && Entry.depth() == 0 && (Name == "Saved" || Name == "Intermediate" || Name == "DerivedDataCache"))
		{
			Entry.disable_recursion_pending();
			continue;
		}
		if (Entry->is_directory())
		{
			std::filesystem::create_directories(Destination / Relative);
		}
		else
		{
			std::filesystem::copy_file(Entry->path(), Destination / Relative, std::filesystem::copy_options::overwrite_existing);
		}
	}
}
