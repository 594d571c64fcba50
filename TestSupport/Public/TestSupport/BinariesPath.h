#pragma once

#include <filesystem>
#include <string>

// The program this process runs.
std::filesystem::path RunningProgram();

// The path as the engine writes it in log lines: relative to the folder of the program that logs it
// (the engine's binaries folder), as FPaths::ProjectDir() gives the project folder.
std::string PathFromBinaries(const std::filesystem::path& Path, const std::filesystem::path& Program = RunningProgram());
