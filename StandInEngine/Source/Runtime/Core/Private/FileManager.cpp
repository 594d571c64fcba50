#include "HAL/FileManager.h"
#include "HAL/PlatformFileManager.h"
#include "Logging/LogMacros.h"

#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogFileManager, Log, All);

namespace
{
	// The folder part of a file name, without its last slash; empty for a bare name.
	FString FolderOf(const TCHAR* Filename)
	{
		const std::u16string_view Name(Filename);
		const size_t Slash = Name.find_last_of(u"/\\");
		return Slash == std::u16string_view::npos ? FString() : FString(std::u16string(Name.substr(0, Slash)));
	}

	// Buffers writes as the engine's file writer does, so a full disk can fail midway through a file.
	class FArchiveFileWriter : public FArchive
	{
	public:
		explicit FArchiveFileWriter(IFileHandle* InHandle)
		    : Handle(InHandle)
		{
			Buffer.reserve(BufferSize);
		}
		virtual ~FArchiveFileWriter() override { Close(); }

		virtual void Serialize(void* V, int64 Length) override
		{
			const uint8* Bytes = static_cast<const uint8*>(V);
			Position += Length;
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
			if (Handle)
			{
				FlushBuffer();
				if (!Handle->Flush())
				{
					SetError();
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
			if (!bError && Handle && !Handle->Write(Bytes, Length))
			{
				SetError();
			}
		}

		IFileHandle* Handle;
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
			IFileHandle* Handle = PlatformFile.OpenWrite(Filename, (WriteFlags & FILEWRITE_Append) != 0, (WriteFlags & FILEWRITE_AllowRead) != 0);
			if (!Handle)
			{
				if (!(WriteFlags & FILEWRITE_Silent))
				{
					UE_LOG(LogFileManager, Warning, TEXT("Failed to create file: %s"), Filename);
				}
				return nullptr;
			}
			return new FArchiveFileWriter(Handle);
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
	};
} // namespace

IFileManager& IFileManager::Get()
{
	static FFileManagerGeneric Manager;
	return Manager;
}
