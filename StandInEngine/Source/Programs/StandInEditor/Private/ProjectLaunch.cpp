/*
 * Helpers for the launch: string conversion, error printing, and the project folder as written.
 */
#include "ProjectLaunch.h"

#include "Containers/StringConv.h"

#include <cstdio>

namespace StandInEditor
{
	FString ToTChar(const std::string& Utf8)
	{
		return FString(StringConv::Utf8ToUtf16(Utf8));
	}

	std::string ToUtf8(const FString& Text)
	{
		return StringConv::Utf16ToUtf8(Text.GetStdView());
	}

	void PrintError(const std::string& Message)
	{
		std::fflush(stdout);
		std::fprintf(stderr, "StandInEditor: %s\n", Message.c_str());
	}

	std::string ProjectFolderAsWritten(const std::string& ProjectFile)
	{
		const size_t Slash = ProjectFile.find_last_of('/');
		// The trailing slash is kept, so "a/b.uproject" gives "a/" and a bare name gives "".
		return Slash == std::string::npos ? std::string() : ProjectFile.substr(0, Slash + 1);
	}
} // namespace StandInEditor
