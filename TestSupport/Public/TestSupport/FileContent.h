#pragma once

#include <filesystem>
#include <map>
#include <string>

// The whole content of a file, byte for byte, or "<missing>" when it cannot be opened.
std::string ReadFile(const std::filesystem::path& Path);

// Writes the bytes to the file, replacing it in one step, so a reader never sees half of it.
bool WriteFileAtomically(const std::filesystem::path& Path, const std::string& Bytes);

// Every regular file under the folder with its content, by path relative to it.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& Folder);
