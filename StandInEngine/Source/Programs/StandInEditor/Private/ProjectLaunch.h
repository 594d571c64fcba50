#pragma once

#include "CoreMinimal.h"

#include <string>

namespace StandInEditor
{
	FString ToTChar(const std::string& Utf8);
	std::string ToUtf8(const FString& Text);

	// One line on standard error, after whatever standard output holds so far.
	void PrintError(const std::string& Message);

	// The project folder exactly as written on the command line: everything before the file name.
	std::string ProjectFolderAsWritten(const std::string& ProjectFile);
} // namespace StandInEditor
