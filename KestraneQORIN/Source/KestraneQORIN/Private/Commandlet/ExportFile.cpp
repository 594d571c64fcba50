#include "ExportFile.h"

#include "HAL/FileManager.h"
#include "KestraneQORINLog.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

bool KestraneQORIN::SaveExportFile(const FString& Text, const FString& FullPath)
{
	IFileManager& FileManager = IFileManager::Get();
	// Beside the target, so the move is a rename within one folder; named after the target and
	// unique to this run, so two runs never write into one file.
	const FString TempPath = FPaths::CreateTempFilename(*FPaths::GetPath(FullPath), *(FPaths::GetCleanFilename(FullPath) + TEXT(".")), TEXT(".tmp"));
	// The writer makes the folder; one that cannot be made fails the save.
	if (!FFileHelper::SaveStringToFile(Text, *TempPath, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM, &FileManager, 0))
	{
		FileManager.Delete(*TempPath);
		UE_LOG(LogKestraneQORIN, Error, TEXT("Failed to save export to: %s"), *FullPath);
		return false;
	}
	if (!FileManager.Move(*FullPath, *TempPath))
	{
		// The engine's move has deleted the old file before its rename failed, so the temporary
		// file holds the only copy of the export: it stays, and the line says where.
		UE_LOG(LogKestraneQORIN, Error, TEXT("Failed to save export to: %s (its text is kept in %s)"), *FullPath, *TempPath);
		return false;
	}
	UE_LOG(LogKestraneQORIN, Log, TEXT("Export saved to: %s"), *FullPath);
	return true;
}
