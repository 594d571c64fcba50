#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What one run of the stand-in editor printed and returned.
struct FEditorRunResult
{
	int ExitCode = -1;
	std::string StdOut;
	std::string StdErr;
};

// Runs the built StandInEditor with these arguments, in WorkingDir.
FEditorRunResult RunStandInEditor(const std::vector<std::string>& Args, const std::filesystem::path& WorkingDir);

// A fresh project folder with a .uproject and, when given, an Assets.json.
std::filesystem::path MakeProject(const std::string& Name, const std::string& AssetsJson);

std::string ReadWholeFile(const std::filesystem::path& Path);
std::vector<std::string> SplitLines(const std::string& Text);
