#include "ProjectLaunch.h"

#include "Containers/StringConv.h"

#include <cstdio>
#include <filesystem>

namespace StandInEditor
{
	FString ToTChar(const std::string& Utf8)
	{
		return FString(StringConv::Utf8ToUtf16(Utf8));
	}

	void PrintError(const std::string& Message)
	{
		std::fflush(stdout);
		std::fprintf(stderr, "StandInEditor: %s\n", Message.c_str());
	}

	std::string ProjectFolderAsWritten(const std::string& ProjectFile)
	{
		const size_t Slash = ProjectFile.find_last_of('/');
		return Slash == std::string::npos ? std::string() : ProjectFile.substr(0, Slash + 1);
	}

	std::string FindPluginFolder(const std::string& ProjectFolder)
	{
		const std::filesystem::path ProjectCopy = std::filesystem::path(ProjectFolder.empty() ? "." : ProjectFolder) / "Plugins" / "KestraneQORIN";
		std::error_code Ignored;
		if (std::filesystem::is_regular_file(ProjectCopy / "KestraneQORIN.uplugin", Ignored))
		{
			return std::filesystem::absolute(ProjectCopy, Ignored).lexically_normal().string();
		}
		return KQ_REPOSITORY_PLUGIN_DIR;
	}
} // namespace StandInEditor
