#pragma once

#include "TestSupport/BinariesPath.h"
#include "TestSupport/ChildProcess.h"
#include "TestSupport/FileContent.h"
#include "TestSupport/TextLines.h"

#include <filesystem>
#include <string>
#include <vector>

// What one run of the stand-in editor printed and returned.
using FEditorRunResult = FProcessResult;

// Runs the built StandInEditor with these arguments, in WorkingDir.
FEditorRunResult RunStandInEditor(const std::vector<std::string>& Args, const std::filesystem::path& WorkingDir);

// The lines the editor printed for LogKestraneQORIN at Log verbosity, the category's prefix removed.
std::vector<std::string> PluginLines(const std::string& StdOut);

// A fresh project folder with a .uproject and, when given, an Assets.json.
std::filesystem::path MakeProject(const std::string& Name, const std::string& AssetsJson);
