#pragma once

#include "HAL/Platform.h"

// What the file system says of one path, following symbolic links. The engine's also carries the
// three times, which the stand-in leaves out.
struct FFileStatData
{
	FFileStatData()
	    : FileSize(-1)
	    , bIsDirectory(false)
	    , bIsReadOnly(false)
	    , bIsValid(false)
	{
	}

	FFileStatData(const int64 InFileSize, const bool InIsDirectory, const bool InIsReadOnly)
	    : FileSize(InFileSize)
	    , bIsDirectory(InIsDirectory)
	    , bIsReadOnly(InIsReadOnly)
	    , bIsValid(true)
	{
	}

	// -1 for a folder.
	int64 FileSize;
	bool bIsDirectory : 1;
	bool bIsReadOnly : 1;
	// Something is there: a file, a folder, or (on Unix) a device, a FIFO or a socket.
	bool bIsValid : 1;
};

class CORE_API IFileHandle
{
public:
	virtual ~IFileHandle() = default;
	virtual int64 Tell() = 0;
	virtual bool Seek(int64 NewPosition) = 0;
	virtual bool Read(uint8* Destination, int64 BytesToRead) = 0;
	virtual bool Write(const uint8* Source, int64 BytesToWrite) = 0;
	virtual bool Flush(const bool bFullFlush = false) = 0;
	virtual int64 Size() = 0;
};

// The platform file layer: a chain of platform files, each wrapping the one below it, ending in
// the physical file system. Paths are UTF-16 and reach the file system as UTF-8.
class CORE_API IPlatformFile
{
public:
	virtual ~IPlatformFile() = default;

	virtual bool Initialize(IPlatformFile* Inner, const TCHAR* CmdLine) = 0;
	virtual IPlatformFile* GetLowerLevel() = 0;
	virtual void SetLowerLevel(IPlatformFile* NewLowerLevel) = 0;
	virtual const TCHAR* GetName() const = 0;

	virtual bool FileExists(const TCHAR* Filename) = 0;
	virtual int64 FileSize(const TCHAR* Filename) = 0;
	virtual bool DeleteFile(const TCHAR* Filename) = 0;
	virtual bool IsReadOnly(const TCHAR* Filename) = 0;
	// Renames From to To, replacing a file at To (POSIX rename); false when From is missing.
	virtual bool MoveFile(const TCHAR* To, const TCHAR* From) = 0;
	virtual IFileHandle* OpenRead(const TCHAR* Filename, bool bAllowWrite = false) = 0;
	virtual IFileHandle* OpenWrite(const TCHAR* Filename, bool bAppend = false, bool bAllowRead = false) = 0;
	virtual bool DirectoryExists(const TCHAR* Directory) = 0;
	virtual FFileStatData GetStatData(const TCHAR* FilenameOrDirectory) = 0;
	virtual bool CreateDirectory(const TCHAR* Directory) = 0;
	virtual bool DeleteDirectory(const TCHAR* Directory) = 0;

	// Creates every missing folder of the path; true when the whole path exists afterwards.
	virtual bool CreateDirectoryTree(const TCHAR* Directory);
};
