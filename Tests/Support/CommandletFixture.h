#pragma once

#include "CoreMinimal.h"
#include "Commandlets/Commandlet.h"
#include "Support/ContentFixture.h"

#include <filesystem>
#include <string>
#include <vector>

// The pipeline commandlet run in-process in a started editor, as the launch code runs it, on a
// project whose content the test adds; the clock is frozen at 2026-03-14 15:09:26.
class FCommandletTest : public FContentTest
{
protected:
	void SetUp() override;
	void TearDown() override;

	// Main with the command line the launch code passes: the project argument removed, -run kept.
	int32 Run(const std::string& Options);

	static UKestraneQORINSubsystem* EditorSubsystem();
	std::vector<std::string> Errors() const { return Log->LinesAt(ELogVerbosity::Error); }
	// LogKestraneQORIN's lines at Log verbosity that start with the prefix.
	std::vector<std::string> LogLinesStartingWith(const std::string& Prefix) const;
	// The report this run saves, without its extension, relative to the project folder: the frozen
	// clock's name under Saved/KestraneQORIN/.
	static std::string ReportName() { return "Saved/KestraneQORIN/QORIN_Report_20260314_150926"; }
	// The report this run saves, and an export beside it under its name (".json").
	std::filesystem::path ReportPath() const { return BesideReport(".txt"); }
	std::filesystem::path BesideReport(const char* Extension) const { return ProjectDir / (ReportName() + Extension); }
	// Files and folders under the folder, however deep.
	static size_t NumFilesIn(const std::filesystem::path& Folder);

	UCommandlet* Object = nullptr;
};
