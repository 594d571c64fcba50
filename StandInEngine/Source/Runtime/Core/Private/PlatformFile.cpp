/*
 * Provides a POSIX-backed IPlatformFile, a handle wrapper that cuts writes off after a byte
 * budget, and the FPlatformFileManager that chooses the current platform file. Every path goes
 * through ToNative, which resolves relative paths against the binaries folder before each system
 * call. FFailingPlatformFile counts calls and forwards them to the layer below unless a flag, a
 * counter or a byte budget makes them fail. FScopedFailingPlatformFile installs one over the
 * current platform file for its lifetime and restores the previous one when destroyed.
 */
#include "Containers/StringConv.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/Paths.h"
#include "StandIn/FailingPlatformFile.h"
#include "StandIn/PhysicalPlatformFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	// As the engine's Unix file layer: an absolute path goes to the file system untouched, a
	// relative one is resolved against the binaries folder, not the working directory.
	std::string ToNative(const TCHAR* Path)
	{
		const FString Name(Path ? Path : TEXT(""));
		// With the binaries folder at /app/bin/, "Logs/a.txt" becomes "/app/bin/Logs/a.txt" and
		// "../x" collapses to "/app/x".
		return StringConv::Utf16ToUtf8((FPaths::IsRelative(Name) ? FPaths::ConvertRelativePathToFull(Name) : Name).GetStdView());
	}

	class FPosixFileHandle : public IFileHandle
	{
	public:
		explicit FPosixFileHandle(int InDescriptor)
		    : Descriptor(InDescriptor)
		{
		}
		// The handle owns its descriptor: deleting the handle closes the file.
		virtual ~FPosixFileHandle() override { ::close(Descriptor); }
		virtual int64 Tell() override { return (int64)::lseek(Descriptor, 0, SEEK_CUR); }
		// lseek returns the resulting offset, so success means the position landed exactly at
		// NewPosition.
		virtual bool Seek(int64 NewPosition) override { return ::lseek(Descriptor, (off_t)NewPosition, SEEK_SET) == (off_t)NewPosition; }
		virtual bool Read(uint8* Destination, int64 BytesToRead) override
		{
			while (BytesToRead > 0)
			{
				const ssize_t Got = ::read(Descriptor, Destination, (size_t)BytesToRead);
				// A read interrupted by a signal is retried, and a short read keeps looping. End
				// of file (0) or an error fails the whole call, so false can come back with the
				// buffer partly filled.
				if (Got < 0 && errno == EINTR)
				{
					continue;
				}
				if (Got <= 0)
				{
					return false;
				}
				Destination += Got;
				BytesToRead -= Got;
			}
			return true;
		}
		virtual bool Write(const uint8* Source, int64 BytesToWrite) override
		{
			while (BytesToWrite > 0)
			{
				// This loops for the same reason Read does: the system may write fewer bytes than
				// were asked for.
				const ssize_t Put = ::write(Descriptor, Source, (size_t)BytesToWrite);
				if (Put < 0 && errno == EINTR)
				{
					continue;
				}
				if (Put <= 0)
				{
					return false;
				}
				Source += Put;
				BytesToWrite -= Put;
			}
			return true;
		}
		// Writes go straight to the descriptor with no user-space buffer, so a plain flush has
		// nothing to do; only a full flush calls fsync.
		virtual bool Flush(const bool bFullFlush = false) override { return !bFullFlush || ::fsync(Descriptor) == 0; }
		virtual int64 Size() override
		{
			struct stat Info;
			return ::fstat(Descriptor, &Info) == 0 ? (int64)Info.st_size : -1;
		}

	private:
		int Descriptor;
	};

	class FPhysicalPlatformFile : public IPlatformFile
	{
	public:
		virtual bool Initialize(IPlatformFile*, const TCHAR*) override { return true; }
		virtual IPlatformFile* GetLowerLevel() override { return nullptr; }
		virtual void SetLowerLevel(IPlatformFile*) override {}
		virtual const TCHAR* GetName() const override { return TEXT("PhysicalFile"); }

		virtual bool FileExists(const TCHAR* Filename) override
		{
			struct stat Info;
			return ::stat(ToNative(Filename).c_str(), &Info) == 0 && S_ISREG(Info.st_mode);
		}
		virtual int64 FileSize(const TCHAR* Filename) override
		{
			struct stat Info;
			// Directories and missing paths both give -1.
			return (::stat(ToNative(Filename).c_str(), &Info) == 0 && S_ISREG(Info.st_mode)) ? (int64)Info.st_size : -1;
		}
		virtual bool DeleteFile(const TCHAR* Filename) override { return ::unlink(ToNative(Filename).c_str()) == 0; }
		virtual bool IsReadOnly(const TCHAR* Filename) override { return ::access(ToNative(Filename).c_str(), W_OK) != 0; }
		virtual bool MoveFile(const TCHAR* To, const TCHAR* From) override
		{
			// rename() replaces To in one step; only the file manager's Move deletes it first.
			return FileExists(From) && ::rename(ToNative(From).c_str(), ToNative(To).c_str()) == 0;
		}
		virtual IFileHandle* OpenRead(const TCHAR* Filename, bool bAllowWrite) override
		{
			// O_CLOEXEC keeps the descriptor from passing into programs started with exec.
			const int Descriptor = ::open(ToNative(Filename).c_str(), (bAllowWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC);
			return Descriptor < 0 ? nullptr : new FPosixFileHandle(Descriptor);
		}
		virtual IFileHandle* OpenWrite(const TCHAR* Filename, bool bAppend, bool bAllowRead) override
		{
			// Without bAppend, the file is truncated to zero on open. A new file gets mode 0666
			// minus the process umask.
			const int Flags = (bAllowRead ? O_RDWR : O_WRONLY) | O_CREAT | O_CLOEXEC | (bAppend ? O_APPEND : O_TRUNC);
			const int Descriptor = ::open(ToNative(Filename).c_str(), Flags, 0666);
			return Descriptor < 0 ? nullptr : new FPosixFileHandle(Descriptor);
		}
		virtual bool DirectoryExists(const TCHAR* Directory) override
		{
			struct stat Info;
			return ::stat(ToNative(Directory).c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
		}
		virtual FFileStatData GetStatData(const TCHAR* FilenameOrDirectory) override
		{
			struct stat Info;
			if (::stat(ToNative(FilenameOrDirectory).c_str(), &Info) != 0)
			{
				return FFileStatData();
			}
			const bool bDirectory = S_ISDIR(Info.st_mode);
			return FFileStatData(bDirectory ? -1 : (int64)Info.st_size, bDirectory, ::access(ToNative(FilenameOrDirectory).c_str(), W_OK) != 0);
		}
		// EEXIST counts as success only when the existing path is a directory, not a file.
		virtual bool CreateDirectory(const TCHAR* Directory) override { return ::mkdir(ToNative(Directory).c_str(), 0777) == 0 || (errno == EEXIST && DirectoryExists(Directory)); }
		virtual bool DeleteDirectory(const TCHAR* Directory) override { return ::rmdir(ToNative(Directory).c_str()) == 0; }
	};

	// Counts bytes written through it and fails once the budget is spent, leaving what came before.
	class FFailingFileHandle : public IFileHandle
	{
	public:
		FFailingFileHandle(IFileHandle* InInner, int64 InBudget)
		    : Inner(InInner)
		    , Budget(InBudget)
		{
		}
		virtual ~FFailingFileHandle() override { delete Inner; }
		virtual int64 Tell() override { return Inner->Tell(); }
		virtual bool Seek(int64 NewPosition) override { return Inner->Seek(NewPosition); }
		virtual bool Read(uint8* Destination, int64 BytesToRead) override { return Inner->Read(Destination, BytesToRead); }
		virtual bool Write(const uint8* Source, int64 BytesToWrite) override
		{
			// With a budget of 10, a write of 6 succeeds, and a second write of 6 stores 4 bytes
			// and fails. Every later non-empty write also fails, because the budget is then 0. A
			// negative budget means no limit.
			if (Budget >= 0 && BytesToWrite > Budget)
			{
				Inner->Write(Source, Budget);
				Budget = 0;
				return false;
			}
			if (Budget >= 0)
			{
				Budget -= BytesToWrite;
			}
			return Inner->Write(Source, BytesToWrite);
		}
		virtual bool Flush(const bool bFullFlush = false) override { return Inner->Flush(bFullFlush); }
		virtual int64 Size() override { return Inner->Size(); }

	private:
		IFileHandle* Inner;
		int64 Budget;
	};
} // namespace

bool IPlatformFile::CreateDirectoryTree(const TCHAR* Directory)
{
	const FString Path(Directory);
	if (Path.IsEmpty())
	{
		return false;
	}
	// Create each prefix that ends before a separator, then the whole path.
	for (int32 Index = 1; Index < Path.Len(); ++Index)
	{
		// The loop starts at index 1, so a leading slash never makes the root a prefix. For
		// "/a/b/c", "/a" and "/a/b" are created before "/a/b/c".
		if (Path[Index] == u'/' || Path[Index] == u'\\')
		{
			const FString Prefix = Path.Left(Index);
			if (!DirectoryExists(*Prefix))
			{
				CreateDirectory(*Prefix);
			}
		}
	}
	if (!DirectoryExists(*Path))
	{
		CreateDirectory(*Path);
	}
	// The results of the individual CreateDirectory calls are not used; the answer is whether the
	// full path exists at the end.
	return DirectoryExists(*Path);
}

IPlatformFile& StandIn::GetPhysicalPlatformFile()
{
	static FPhysicalPlatformFile Physical;
	return Physical;
}

FPlatformFileManager& FPlatformFileManager::Get()
{
	static FPlatformFileManager Manager;
	return Manager;
}

IPlatformFile& FPlatformFileManager::GetPlatformFile()
{
	// With nothing installed, the physical file is used, so callers always get a working layer.
	return TopmostPlatformFile ? *TopmostPlatformFile : StandIn::GetPhysicalPlatformFile();
}

void FPlatformFileManager::SetPlatformFile(IPlatformFile& NewTopmostPlatformFile)
{
	// Only a pointer is kept, so the caller must keep the object alive while it is installed.
	TopmostPlatformFile = &NewTopmostPlatformFile;
}

IFileHandle* FFailingPlatformFile::OpenWrite(const TCHAR* Filename, bool bAppend, bool bAllowRead)
{
	// The call is counted before any failure, so a refused open still shows up in NumOpenWrites.
	++NumOpenWrites;
	if (bFailOpenWrite)
	{
		return nullptr;
	}
	IFileHandle* Inner = Lower->OpenWrite(Filename, bAppend, bAllowRead);
	if (!Inner || FailWritesAfterBytes < 0)
	{
		return Inner;
	}
	// A non-negative FailWritesAfterBytes wraps the real handle, and the wrapper deletes that
	// handle when it is itself deleted.
	return new FFailingFileHandle(Inner, FailWritesAfterBytes);
}

bool FFailingPlatformFile::DeleteFile(const TCHAR* Filename)
{
	if (NumDeleteFilesToFail > 0)
	{
		--NumDeleteFilesToFail;
		return false;
	}
	return Lower->DeleteFile(Filename);
}

bool FFailingPlatformFile::MoveFile(const TCHAR* To, const TCHAR* From)
{
	++NumMoveFiles;
	if (BeforeMoveFile)
	{
		// The hook runs before bFailMoveFile is checked, so it sees every attempt, including ones
		// that are made to fail.
		BeforeMoveFile(To, From);
	}
	return !bFailMoveFile && Lower->MoveFile(To, From);
}

bool FFailingPlatformFile::CreateDirectory(const TCHAR* Directory)
{
	++NumCreateDirectoryCalls;
	return !bFailCreateDirectory && Lower->CreateDirectory(Directory);
}

// Failing is built over whichever platform file was current, so nested scopes stack, and each
// destructor restores the layer that was current before it.
FScopedFailingPlatformFile::FScopedFailingPlatformFile()
    : Previous(FPlatformFileManager::Get().GetPlatformFile())
    , Failing(Previous)
{
	FPlatformFileManager::Get().SetPlatformFile(Failing);
}

FScopedFailingPlatformFile::~FScopedFailingPlatformFile()
{
	FPlatformFileManager::Get().SetPlatformFile(Previous);
}
