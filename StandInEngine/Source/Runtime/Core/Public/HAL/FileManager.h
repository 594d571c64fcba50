#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/Platform.h"
#include "Serialization/Archive.h"

enum EFileWrite
{
	FILEWRITE_None = 0x00,
	FILEWRITE_NoFail = 0x01,
	FILEWRITE_NoReplaceExisting = 0x02,
	FILEWRITE_EvenIfReadOnly = 0x04,
	FILEWRITE_Append = 0x08,
	FILEWRITE_AllowRead = 0x10,
	FILEWRITE_Silent = 0x20,
};

enum EFileRead
{
	FILEREAD_None = 0x00,
	FILEREAD_NoFail = 0x01,
	FILEREAD_Silent = 0x02,
	FILEREAD_AllowWrite = 0x04,
};

// The file manager over the current platform file layer.
class CORE_API IFileManager
{
public:
	virtual ~IFileManager() = default;
	static IFileManager& Get();

	virtual FArchive* CreateFileWriter(const TCHAR* Filename, uint32 WriteFlags = 0) = 0;
	virtual FArchive* CreateFileReader(const TCHAR* Filename, uint32 ReadFlags = 0) = 0;
	virtual bool Delete(const TCHAR* Filename, bool RequireExists = false, bool EvenReadOnly = false, bool Quiet = false) = 0;
	virtual bool FileExists(const TCHAR* Filename) = 0;
	virtual bool DirectoryExists(const TCHAR* InDirectory) = 0;
	virtual bool MakeDirectory(const TCHAR* Path, bool Tree = false) = 0;
	virtual int64 FileSize(const TCHAR* Filename) = 0;
	// What is at the path, links followed: FileExists is true only for a regular file, so a path that
	// is valid here, not a folder and not a file is a device, a FIFO or a socket.
	virtual FFileStatData GetStatData(const TCHAR* FilenameOrDirectory) = 0;
	// Dest comes first. With Replace an existing Dest is deleted, then Src renamed over it: two
	// steps, so Dest is missing in between, and gone when the rename then fails. Failures are
	// retried and logged unless bDoNotRetryOrError; EvenIfReadOnly and Attributes are not used.
	virtual bool Move(const TCHAR* Dest, const TCHAR* Src, bool Replace = 1, bool EvenIfReadOnly = 0, bool Attributes = 0, bool bDoNotRetryOrError = 0) = 0;

	// Appends the names, without folder, of the files and/or folders that match the last part of
	// Filename, which may hold the wildcards '*' and '?' ("Saved/Logs/*.log").
	virtual void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories) = 0;
	// The files of Directory with the extension ("txt", ".txt" or a wildcard such as "*.txt"); every
	// file when it is null or empty.
	void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension = nullptr);
};
