#pragma once

// Stand-in only: a platform file that passes everything to the one below it, but can be told to
// fail folder creation, opening files for writing, writing past a number of bytes (a full disk),
// deleting or renaming, and can let a test act just before each rename (another process in the
// same folder).
#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/PlatformFileManager.h"

#include <functional>

class CORE_API FFailingPlatformFile : public IPlatformFile
{
public:
	bool bFailCreateDirectory = false;
	bool bFailOpenWrite = false;
	// Writes through handles opened after this is set fail once this many bytes have gone through; -1 never.
	int64 FailWritesAfterBytes = -1;
	bool bFailMoveFile = false;
	// This many DeleteFile calls from now fail, as a delete does when another process removed the
	// file first.
	int32 NumDeleteFilesToFail = 0;
	// Called with MoveFile's To and From before each rename is tried.
	std::function<void(const TCHAR* To, const TCHAR* From)> BeforeMoveFile;

	int32 NumOpenWrites = 0;
	int32 NumCreateDirectoryCalls = 0;
	int32 NumMoveFiles = 0;

	explicit FFailingPlatformFile(IPlatformFile& Inner) { SetLowerLevel(&Inner); }

	virtual bool Initialize(IPlatformFile* Inner, const TCHAR* /*CmdLine*/) override
	{
		SetLowerLevel(Inner);
		return true;
	}
	virtual IPlatformFile* GetLowerLevel() override { return Lower; }
	virtual void SetLowerLevel(IPlatformFile* NewLowerLevel) override { Lower = NewLowerLevel; }
	virtual const TCHAR* GetName() const override { return TEXT("FailingPlatformFile"); }

	virtual bool FileExists(const TCHAR* Filename) override { return Lower->FileExists(Filename); }
	virtual int64 FileSize(const TCHAR* Filename) override { return Lower->FileSize(Filename); }
	virtual bool DeleteFile(const TCHAR* Filename) override;
	virtual bool IsReadOnly(const TCHAR* Filename) override { return Lower->IsReadOnly(Filename); }
	virtual bool MoveFile(const TCHAR* To, const TCHAR* From) override;
	virtual IFileHandle* OpenRead(const TCHAR* Filename, bool bAllowWrite = false) override { return Lower->OpenRead(Filename, bAllowWrite); }
	virtual IFileHandle* OpenWrite(const TCHAR* Filename, bool bAppend = false, bool bAllowRead = false) override;
	virtual bool DirectoryExists(const TCHAR* Directory) override { return Lower->DirectoryExists(Directory); }
	virtual FFileStatData GetStatData(const TCHAR* FilenameOrDirectory) override { return Lower->GetStatData(FilenameOrDirectory); }
	virtual bool CreateDirectory(const TCHAR* Directory) override;
	virtual bool DeleteDirectory(const TCHAR* Directory) override { return Lower->DeleteDirectory(Directory); }

private:
	IPlatformFile* Lower = nullptr;
};

// Puts a failing platform file on top of the chain for the life of a scope.
class CORE_API FScopedFailingPlatformFile
{
public:
	FScopedFailingPlatformFile();
	~FScopedFailingPlatformFile();
	FFailingPlatformFile* operator->() { return &Failing; }
	FFailingPlatformFile& Get() { return Failing; }

private:
	IPlatformFile& Previous;
	FFailingPlatformFile Failing;
};
