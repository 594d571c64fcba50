#pragma once

#include "CoreMinimal.h"

#include <string>

namespace StandInEditor
{
	FString ToTChar(const std::string& Utf8);

	// One line on standard error, after whatever standard output holds so far.
	void PrintError(const std::string& Message);

	// The project folder exactly as written on the command line: everything before the file name.
	std::string ProjectFolderAsWritten(const std::string& ProjectFile);

	// The project's own copy of the plugin wins over the repository's, as in the engine.
	std::string FindPluginFolder(const std::string& ProjectFolder);
} // namespace StandInEditor
