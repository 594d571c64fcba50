#pragma once

#include "CoreMinimal.h"
#include "CommandletOptions.h"

namespace KestraneQORIN
{
	// Where an export is written, as a full path: at the option's path (a relative one is in the
	// project folder), or beside the report under its name with the export's extension.
	FString GetExportPath(const FKestraneQORINExportOption& Export, EKestraneQORINExport Which, const FString& ReportPath);

	// False after one error line when two outputs of the run (the report unless -NoFile, and each
	// export asked for) are one file: their full, normalised paths compared without regard to case,
	// as a Windows or macOS disk compares them.
	// The baseline is read as such an output would be written: it may be none of them, since a run
	// that fails must not replace the baseline it was held against.
	bool CheckOutputsDistinct(const FKestraneQORINCommandletOptions& Options, const FString& ReportPath);

	// False after one error line when an export's target cannot become a regular file: its path
	// ends in a separator or names a folder that exists, or something there (links followed) is a
	// device, a FIFO or a socket. Found before the search, not after it.
	bool CheckExportTargets(const FKestraneQORINCommandletOptions& Options, const FString& ReportPath);
} // namespace KestraneQORIN
