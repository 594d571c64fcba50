#include "Misc/Paths.h"

#include "Containers/StringConv.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformProcess.h"
#include "StandIn/ProjectContext.h"

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace
{
	FString GProjectDir;
	FString GProjectSavedDir;
	bool bProjectDirSet = false;

	// Until a project is set, the launch directory stands for it, where relative paths went before.
	void SetDefaultProjectDir()
	{
		if (!bProjectDirSet)
		{
			StandIn::SetProjectDir(FString());
		}
	}

	// Collapses "." and "dir/.." segments in place; false, with the path unchanged, when a ".."
	// has nothing left to climb out of.
	bool CollapseRelativeDirectories(std::u16string& Path)
	{
		std::vector<std::u16string> Segments;
		size_t Start = 0;
		while (true)
		{
			const size_t Slash = Path.find(u'/', Start);
			Segments.push_back(Path.substr(Start, Slash == std::u16string::npos ? std::u16string::npos : Slash - Start));
			if (Slash == std::u16string::npos)
			{
				break;
			}
			Start = Slash + 1;
		}

		std::vector<std::u16string> Kept;
		for (size_t Index = 0; Index < Segments.size(); ++Index)
		{
			const std::u16string& Segment = Segments[Index];
			const bool bLast = Index + 1 == Segments.size();
			if (Segment == u".")
			{
				// A trailing "." still names a folder: keep its slash.
				if (bLast)
				{
					Kept.push_back(std::u16string());
				}
				continue;
			}
			if (Segment == u"..")
			{
				// The leading empty segment of an absolute path is its root, which nothing climbs out of.
				const bool bRootOnly = Kept.size() == 1 && Kept[0].empty();
				if (Kept.empty() || bRootOnly || Kept.back() == u"..")
				{
					return false;
				}
				Kept.pop_back();
				if (bLast)
				{
					Kept.push_back(std::u16string());
				}
				continue;
			}
			Kept.push_back(Segment);
		}

		std::u16string Collapsed;
		for (size_t Index = 0; Index < Kept.size(); ++Index)
		{
			if (Index > 0)
			{
				Collapsed += u'/';
			}
			Collapsed += Kept[Index];
		}
		Path = Collapsed;
		return true;
	}

	// The engine's FFileManagerGeneric::DefaultConvertToRelativePath for an absolute path: climbs
	// from the root folder through its parents until one holds the path, then names the path from
	// the binaries folder. The stand-in has no Engine/Binaries/<Platform> below a root of its own,
	// so its root is the binaries folder itself.
	std::u16string ToBinariesRelative(const std::u16string& AbsolutePath)
	{
		std::u16string Ancestor(FPlatformProcess::BaseDir());
		std::u16string Climb;
		while (AbsolutePath.compare(0, Ancestor.size(), Ancestor) != 0)
		{
			// Ancestor ends in '/': drop its last folder and keep the slash before it.
			const size_t Slash = Ancestor.size() < 2 ? std::u16string::npos : Ancestor.find_last_of(u'/', Ancestor.size() - 2);
			if (Slash == std::u16string::npos)
			{
				return AbsolutePath;
			}
			Ancestor.resize(Slash + 1);
			Climb += u"../";
		}
		return Climb + AbsolutePath.substr(Ancestor.size());
	}

	// Where the last '/' or '\' is, or npos.
	size_t LastSeparator(std::u16string_view Path)
	{
		return Path.find_last_of(u"/\\");
	}

	// 32 hexadecimal digits, as a GUID's default text form.
	FString NewGuidText()
	{
		thread_local std::mt19937_64 Generator(((uint64)std::random_device()() << 32) ^ std::random_device()());
		const uint64 Halves[2] = {Generator(), Generator()};
		static const char16_t Digits[] = u"0123456789ABCDEF";
		std::u16string Text;
		for (const uint64 Half : Halves)
		{
			for (int32 Shift = 60; Shift >= 0; Shift -= 4)
			{
				Text += Digits[(Half >> Shift) & 0xF];
			}
		}
		return FString(Text);
	}
} // namespace

FString FPaths::ProjectDir()
{
	SetDefaultProjectDir();
	return GProjectDir;
}

const FString& FPaths::ProjectSavedDir()
{
	SetDefaultProjectDir();
	return GProjectSavedDir;
}

bool FPaths::IsRelative(const FString& InPath)
{
	const std::u16string_view Path = InPath.GetStdView();
	const bool bDrive = Path.size() >= 2 && ((Path[0] >= u'A' && Path[0] <= u'Z') || (Path[0] >= u'a' && Path[0] <= u'z')) && Path[1] == u':';
	// A network share (two backslashes) is rooted; one backslash alone is relative, as in the engine.
	const bool bRooted = Path.starts_with(u"/") || Path.starts_with(u"\\\\") || bDrive || Path.starts_with(u"root:/");
	return !bRooted;
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
	std::u16string Full;
	if (IsRelative(InPath))
	{
		Full = FPlatformProcess::BaseDir();
		if (!Full.ends_with(u'/'))
		{
			Full += u'/';
		}
	}
	Full += InPath.GetStdView();
	for (char16_t& Char : Full)
	{
		if (Char == u'\\')
		{
			Char = u'/';
		}
	}
	// The engine goes on with the path as it is when it cannot be collapsed.
	CollapseRelativeDirectories(Full);
	return FString(Full.empty() ? std::u16string(u"/") : Full);
}

FString FPaths::ConvertRelativePathToFull(FString&& InPath)
{
	return ConvertRelativePathToFull(static_cast<const FString&>(InPath));
}

FString FPaths::GetPath(const FString& InPath)
{
	const size_t Slash = LastSeparator(InPath.GetStdView());
	return Slash == std::u16string_view::npos ? FString() : InPath.Left((int32)Slash);
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	const size_t Slash = LastSeparator(InPath.GetStdView());
	return Slash == std::u16string_view::npos ? InPath : InPath.Mid((int32)Slash + 1);
}

FString FPaths::ChangeExtension(const FString& InPath, const FString& InNewExtension)
{
	const std::u16string_view Path = InPath.GetStdView();
	const size_t Slash = LastSeparator(Path);
	const size_t Dot = Path.find_last_of(u'.');
	if (Dot == std::u16string_view::npos || (Slash != std::u16string_view::npos && Dot < Slash))
	{
		return InPath;
	}
	FString Changed = InPath.Left((int32)Dot);
	if (!InNewExtension.IsEmpty())
	{
		if (InNewExtension.GetStdView()[0] != u'.')
		{
			Changed += TEXT(".");
		}
		Changed += InNewExtension;
	}
	return Changed;
}

FString FPaths::CreateTempFilename(const TCHAR* Path, const TCHAR* Prefix, const TCHAR* Extension)
{
	const FString Folder(Path ? Path : TEXT(""));
	for (;;)
	{
		const FString Candidate = Folder / (FString(Prefix ? Prefix : TEXT("")) + NewGuidText() + (Extension ? Extension : TEXT("")));
		if (IFileManager::Get().FileSize(*Candidate) < 0)
		{
			return Candidate;
		}
	}
}

void StandIn::SetProjectDir(const FString& ProjectDir)
{
	// The engine keeps the project file's absolute path, a relative one taken from the launch
	// directory, and gives its folder relative to the binaries folder.
	std::u16string Absolute = ProjectDir.GetStdString();
	if (FPaths::IsRelative(ProjectDir))
	{
		std::u16string LaunchDir = StringConv::Utf8ToUtf16(std::filesystem::current_path().string());
		Absolute = LaunchDir + u'/' + Absolute;
	}
	Absolute = FPaths::ConvertRelativePathToFull(FString(Absolute)).GetStdString();
	if (!Absolute.ends_with(u'/'))
	{
		Absolute += u'/';
	}
	bProjectDirSet = true;
	GProjectDir = FString(ToBinariesRelative(Absolute));
	GProjectSavedDir = GProjectDir + TEXT("Saved/");
}
