/*
 * Provides the engine's file manager over the platform file layer. Writers buffer output and
 * record failed writes as errors, readers pass reads straight to the handle, and both own and
 * delete their handle. The manager makes missing folders before writing or moving, retries a
 * failed delete or move with half-second waits through a replaceable sleep, and lists a folder's
 * entries against a case-insensitive wildcard. The sleep handler is shared under a mutex so tests
 * can take over the waits. Get returns one manager created on first use.
 */
#include "HAL/FileManager.h"

#include "Containers/StringConv.h"
#include "HAL/PlatformFileManager.h"
#include "Logging/LogMacros.h"
#include "Misc/Paths.h"
#include "StandIn/ProcessSleep.h"

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogFileManager, Log, All);

namespace
{
	// '*' matches any run of characters and '?' any one, ignoring case as the engine's wildcards do.
	bool MatchesWildcard(std::u16string_view Name, std::u16string_view Pattern)
	{
		auto Lower = [](char16_t C) { return (C >= u'A' && C <= u'Z') ? (char16_t)(C - u'A' + u'a') : C; };
		size_t N = 0;
		size_t P = 0;
		size_t StarP = std::u16string_view::npos;
		size_t StarN = 0;
		while (N < Name.size())
		{
			// Each '*' remembers where it was seen. On a mismatch the star is made to cover one
			// more name character and matching resumes after it, so '*.txt' against 'a.b.txt'
			// backtracks past the first '.'. Only ASCII letters fold case.
			if (P < Pattern.size() && (Pattern[P] == u'?' || Lower(Pattern[P]) == Lower(Name[N])))
			{
				++N;
				++P;
			}
			else if (P < Pattern.size() && Pattern[P] == u'*')
			{
				StarP = P++;
				StarN = N;
			}
			else if (StarP != std::u16string_view::npos)
			{
				P = StarP + 1;
				N = ++StarN;
			}
			else
			{
				return false;
			}
		}
		// Stars left at the end match the empty rest, so 'a*' matches 'a'; an empty pattern
		// matches only an empty name.
		while (P < Pattern.size() && Pattern[P] == u'*')
		{
			++P;
		}
		return P == Pattern.size();
	}

	// The folder part of a file name, without its last slash; empty for a bare name.
	FString FolderOf(const TCHAR* Filename)
	{
		const std::u16string_view Name(Filename);
		const size_t Slash = Name.find_last_of(u"/\\");
		// Either slash counts: 'a/b.txt' gives 'a', while '/x' gives an empty folder, so nothing
		// is made for it.
		return Slash == std::u16string_view::npos ? FString() : FString(std::u16string(Name.substr(0, Slash)));
	}

	// Buffers writes as the engine's file writer does, so a full disk can fail midway through a file.
	// A failed write is an error of the file manager's, unless the caller asked for silence.
	class FArchiveFileWriter : public FArchive
	{
	public:
		FArchiveFileWriter(IFileHandle* InHandle, const TCHAR* InFilename, bool bInSilent)
		    : Handle(InHandle)
		    , Filename(InFilename)
		    , bSilent(bInSilent)
		{
			Buffer.reserve(BufferSize);
		}
		virtual ~FArchiveFileWriter() override { Close(); }

		virtual void Serialize(void* V, int64 Length) override
		{
			const uint8* Bytes = static_cast<const uint8*>(V);
			// Position counts every byte handed in, written or not, and is what TotalSize and Tell
			// report.
			Position += Length;
			// A chunk of a whole buffer or more is written directly after what is already
			// buffered, so bytes reach the file in order; smaller chunks flush only when they
			// would overflow the 4096 bytes.
			if (Length >= (int64)BufferSize)
			{
				FlushBuffer();
				WriteThrough(Bytes, Length);
				return;
			}
			if (Buffer.size() + (size_t)Length > BufferSize)
			{
				FlushBuffer();
			}
			Buffer.insert(Buffer.end(), Bytes, Bytes + Length);
		}
		virtual bool Close() override
		{
			// Close can run twice, from the caller and from the destructor. The handle is dropped
			// the first time, and later calls only report the error flag, so a failure found only
			// in the destructor's Close reaches no caller.
			if (Handle)
			{
				FlushBuffer();
				// A failed final flush is logged only when no write failed before, so one file
				// logs at most one error.
				if (!Handle->Flush() && !bError)
				{
					FailWrite();
				}
				delete Handle;
				Handle = nullptr;
			}
			return !bError;
		}
		virtual int64 TotalSize() override { return Position; }
		virtual int64 Tell() override { return Position; }

	private:
		static constexpr size_t BufferSize = 4096;

		void FlushBuffer()
		{
			if (!Buffer.empty())
			{
				WriteThrough(Buffer.data(), (int64)Buffer.size());
				Buffer.clear();
			}
		}
		void WriteThrough(const uint8* Bytes, int64 Length)
		{
			// After the first failure, later writes are skipped.
			if (!bError && Handle && !Handle->Write(Bytes, Length))
			{
				FailWrite();
			}
		}
		void FailWrite()
		{
			SetError();
			if (!bSilent)
			{
				UE_LOG(LogFileManager, Error, TEXT("Error writing to file '%s'."), *Filename);
			}
		}

		IFileHandle* Handle;
		FString Filename;
		bool bSilent;
		std::vector<uint8> Buffer;
		int64 Position = 0;
	};

	class FArchiveFileReader : public FArchive
	{
	public:
		explicit FArchiveFileReader(IFileHandle* InHandle)
		    : Handle(InHandle)
		{
		}
		virtual ~FArchiveFileReader() override { delete Handle; }
		virtual void Serialize(void* V, int64 Length) override
		{
			// A short read sets the error but the handle stays usable; callers check IsError
			// afterward.
			if (!Handle->Read(static_cast<uint8*>(V), Length))
			{
				SetError();
			}
		}
		virtual int64 TotalSize() override { return Handle->Size(); }
		virtual int64 Tell() override { return Handle->Tell(); }

	private:
		IFileHandle* Handle;
	};

	class FFileManagerGeneric : public IFileManager
	{
	public:
		virtual FArchive* CreateFileWriter(const TCHAR* Filename, uint32 WriteFlags) override
		{
			IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
			// With FILEWRITE_NoReplaceExisting, an existing file yields no writer.
			if ((WriteFlags & FILEWRITE_NoReplaceExisting) && PlatformFile.FileExists(Filename))
			{
				return nullptr;
			}
			// As the engine's writer: the folder is made first, with its parents, whatever the caller did.
			const FString Folder = FolderOf(Filename);
			if (!Folder.IsEmpty())
			{
				PlatformFile.CreateDirectoryTree(*Folder);
			}
			// A file that cannot be opened is no writer and no log line, as in the engine (only
			// FILEWRITE_NoFail, which the stand-in lacks, makes it fatal there).
			IFileHandle* Handle = PlatformFile.OpenWrite(Filename, (WriteFlags & FILEWRITE_Append) != 0, (WriteFlags & FILEWRITE_AllowRead) != 0);
			if (!Handle)
			{
				return nullptr;
			}
			return new FArchiveFileWriter(Handle, Filename, (WriteFlags & FILEWRITE_Silent) != 0);
		}
		virtual FArchive* CreateFileReader(const TCHAR* Filename, uint32 /*ReadFlags*/) override
		{
			IFileHandle* Handle = FPlatformFileManager::Get().GetPlatformFile().OpenRead(Filename);
			return Handle ? new FArchiveFileReader(Handle) : nullptr;
		}
		virtual bool Delete(const TCHAR* Filename, bool RequireExists, bool /*EvenReadOnly*/, bool /*Quiet*/) override
		{
			IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
			if (!PlatformFile.FileExists(Filename))
			{
				// A missing file counts as success unless RequireExists is set; the read-only and
				// quiet flags have no effect here.
				return !RequireExists;
			}
			return PlatformFile.DeleteFile(Filename);
		}
		virtual bool FileExists(const TCHAR* Filename) override { return FPlatformFileManager::Get().GetPlatformFile().FileExists(Filename); }
		virtual bool DirectoryExists(const TCHAR* InDirectory) override { return FPlatformFileManager::Get().GetPlatformFile().DirectoryExists(InDirectory); }
		virtual bool MakeDirectory(const TCHAR* Path, bool Tree) override
		{
			IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
			return Tree ? PlatformFile.CreateDirectoryTree(Path) : PlatformFile.CreateDirectory(Path);
		}
		virtual int64 FileSize(const TCHAR* Filename) override { return FPlatformFileManager::Get().GetPlatformFile().FileSize(Filename); }
		virtual FFileStatData GetStatData(const TCHAR* FilenameOrDirectory) override { return FPlatformFileManager::Get().GetPlatformFile().GetStatData(FilenameOrDirectory); }
		virtual bool Move(const TCHAR* Dest, const TCHAR* Src, bool Replace, bool /*EvenIfReadOnly*/, bool /*Attributes*/, bool bDoNotRetryOrError) override
		{
			IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
			const FString Folder = FolderOf(Dest);
			if (!Folder.IsEmpty())
			{
				PlatformFile.CreateDirectoryTree(*Folder);
			}
			// The old file goes first, so between the two steps there is none.
			if (Replace && PlatformFile.FileExists(Dest) && !PlatformFile.DeleteFile(Dest) && !bDoNotRetryOrError)
			{
				UE_LOG(LogFileManager, Warning, TEXT("DeleteFile was unable to delete '%s', retrying in .5s..."), Dest);
				StandIn::Sleep(0.5f);
				if (!PlatformFile.DeleteFile(Dest))
				{
					UE_LOG(LogFileManager, Error, TEXT("Error deleting file '%s'."), Dest);
					return false;
				}
				UE_LOG(LogFileManager, Warning, TEXT("DeleteFile recovered during retry!"));
			}
			if (PlatformFile.MoveFile(Dest, Src))
			{
				return true;
			}
			if (bDoNotRetryOrError)
			{
				return false;
			}
			// Ten retries follow the first attempt, half a second apart, so a stuck move waits
			// about five seconds before the error. errno is whatever the last failed call left.
			for (int32 Retry = 0; Retry < 10; ++Retry)
			{
				UE_LOG(LogFileManager, Warning, TEXT("MoveFile was unable to move '%s' to '%s' (error %d), retrying in .5s..."), Src, Dest, errno);
				StandIn::Sleep(0.5f);
				if (PlatformFile.MoveFile(Dest, Src))
				{
					UE_LOG(LogFileManager, Warning, TEXT("MoveFile recovered during retry!"));
					return true;
				}
			}
			UE_LOG(LogFileManager, Error, TEXT("Error moving file '%s' to '%s'."), Src, Dest);
			return false;
		}
		virtual void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories) override
		{
			const std::u16string_view Wildcard(Filename ? Filename : u"");
			const size_t Slash = Wildcard.find_last_of(u'/');
			// Only '/' splits folder from pattern: a pattern at the root keeps '/' as its folder,
			// and a bare pattern has an empty folder.
			const FString Folder(std::u16string(Slash == std::u16string_view::npos ? std::u16string_view() : Slash == 0 ? std::u16string_view(u"/") : Wildcard.substr(0, Slash)));
			const std::u16string_view Pattern = Slash == std::u16string_view::npos ? Wildcard : Wildcard.substr(Slash + 1);
			// A relative folder is the binaries folder's, as everywhere in the file layer.
			const FString FullFolder = FPaths::IsRelative(Folder) ? FPaths::ConvertRelativePathToFull(Folder) : Folder;
			std::error_code Error;
			// Errors go to Error instead of throwing, so a missing folder adds nothing. Results
			// are appended to FileNames and hold bare names, not paths.
			for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(StringConv::Utf16ToUtf8(FullFolder.GetStdView()), Error))
			{
				// An entry whose type cannot be read counts as a file.
				const bool bFolder = Entry.is_directory(Error);
				if (bFolder ? !Directories : !Files)
				{
					continue;
				}
				const std::u16string Name = StringConv::Utf8ToUtf16(Entry.path().filename().string());
				if (MatchesWildcard(Name, Pattern))
				{
					FileNames.Add(FString(Name));
				}
			}
		}
	};
} // namespace

void IFileManager::FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension)
{
	if (!Directory || !*Directory)
	{
		return;
	}
	FString Pattern(FileExtension ? FileExtension : TEXT(""));
	if (!Pattern.Contains(TEXT("*")))
	{
		// Without a '*' the extension becomes a pattern: 'txt' and '.txt' both give '*.txt', and
		// empty gives '*'. Only files are listed, never folders.
		Pattern = Pattern.IsEmpty() ? FString(TEXT("*")) : Pattern.StartsWith(TEXT(".")) ? TEXT("*") + Pattern : TEXT("*.") + Pattern;
	}
	FindFiles(FoundFiles, *(FString(Directory) / Pattern), true, false);
}

namespace
{
	std::mutex SleepMutex;
	std::function<void(float)> SleepHandler;
} // namespace

void StandIn::SetSleepHandler(std::function<void(float Seconds)> Handler)
{
	std::lock_guard<std::mutex> Lock(SleepMutex);
	SleepHandler = std::move(Handler);
}

void StandIn::Sleep(float Seconds)
{
	std::function<void(float)> Handler;
	{
		std::lock_guard<std::mutex> Lock(SleepMutex);
		// The handler is copied and called outside the lock, so it may itself call SetSleepHandler
		// without deadlock.
		Handler = SleepHandler;
	}
	if (Handler)
	{
		Handler(Seconds);
		return;
	}
	std::this_thread::sleep_for(std::chrono::duration<float>(Seconds));
}

IFileManager& IFileManager::Get()
{
	static FFileManagerGeneric Manager;
	return Manager;
}
