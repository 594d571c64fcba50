#pragma once

#include "CoreMinimal.h"

// One texture row of a baseline: only what a comparison needs, so a baseline of a million rows
// costs its paths and little more.
struct FKestraneQORINBaselineRow
{
	FString Path;
	int64 Bytes = 0;
	int32 SizeX = 0;
	int32 SizeY = 0;
};

// What a run compares of an earlier run's JSON export.
struct FKestraneQORINBaseline
{
	// The file, as a full path.
	FString Path;
	int32 Version = 0;
	FString Project;
	// Local time of the earlier run, as its export wrote it.
	FString Time;
	// Absent from exports older than the fields.
	TOptional<FString> EngineVersion;
	TOptional<FString> Rhi;
	TOptional<FString> Source;
	float MinSizeMB = 0.0f;
	int64 TotalBytes = 0;
	// Every texture row of the export, ordered by path without regard to case, no two alike.
	TArray<FKestraneQORINBaselineRow> Rows;
};

enum class EKestraneQORINBaselineRead : uint8
{
	Read,
	// -BaselineOptional and no such file: its line is a warning, and the growth limits are skipped.
	MissingOptional,
	// Its line is the error; the run stops with exit code 2 before anything is searched.
	Refused,
};

namespace KestraneQORIN
{
	// The newest export version this plugin reads; older ones are read too.
	inline constexpr int32 NewestBaselineVersion = 2;
	// Larger files are refused before they are read: the engine reads a file whole, and cannot at
	// all from 2 GiB on.
	inline constexpr int64 MaxBaselineBytes = 1024ll * 1024 * 1024;

	// The baseline option's file as a full path; a relative one is in the project folder, as the
	// exports' paths are.
	FString GetBaselineFullPath(const FString& GivenPath);

	// Reads and checks the JSON export at GivenPath, token by token, holding only each row's path,
	// bytes and size. Anything but a readable export of this commandlet (a missing or unreadable
	// file, a folder, a file too large, text that is not JSON, JSON that is not this export, a
	// number out of its range, a path no asset can have, two rows of one path) is Refused, with
	// OutLine the one error line. A missing file is MissingOptional when bOptional. OutLine is empty
	// when it was Read.
	EKestraneQORINBaselineRead ReadBaseline(const FString& GivenPath, bool bOptional, FKestraneQORINBaseline& OutBaseline, FString& OutLine);
} // namespace KestraneQORIN
