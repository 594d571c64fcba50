#pragma once

#include <filesystem>
#include <string>

// A new folder of this process's own under the system's temporary folder, named Prefix and a unique
// suffix, removed with everything in it when the object goes; runs side by side never share one.
class FScratchFolder
{
public:
	explicit FScratchFolder(const char* Prefix);
	~FScratchFolder();
	FScratchFolder(const FScratchFolder&) = delete;
	FScratchFolder& operator=(const FScratchFolder&) = delete;

	// Empty when the folder could not be made.
	const std::filesystem::path Path;
};

// The folder Name inside Root, emptied or made, for a test that needs a folder of a known name.
std::filesystem::path FreshFolderIn(const FScratchFolder& Root, const std::string& Name);
