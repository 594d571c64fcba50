#pragma once

#include "CoreMinimal.h"

namespace KestraneQORIN
{
	// Saves Text at FullPath (UTF-8, no byte-order mark) whole or not at all: written to a temporary
	// file in the same folder, then moved over the old file, so a reader, another run or a failed
	// write never sees half a file. A failed write leaves the old file as it was; a failed rename
	// leaves no file at FullPath, since the engine's move deletes the old file before it renames,
	// and keeps the temporary file, whose path the error line gives.
	// Logs "Export saved to: <FullPath>" or an error naming it; false when it failed.
	bool SaveExportFile(const FString& Text, const FString& FullPath);
} // namespace KestraneQORIN
