/*
 * Finds the running executable's folder by reading the /proc/self/exe link once and keeping
 * everything up to and including the last slash, as UTF-16. If the link cannot be read, the result
 * is "/".
 */
#include "HAL/PlatformProcess.h"

#include "Containers/StringConv.h"

#include <climits>
#include <string>
#include <unistd.h>

const TCHAR* FGenericPlatformProcess::BaseDir()
{
	// The executable's folder, read once: the process never moves.
	static const std::u16string Folder = []
	{
		char Buffer[PATH_MAX];
		const ssize_t Length = ::readlink("/proc/self/exe", Buffer, sizeof(Buffer) - 1);
		std::string Executable = Length > 0 ? std::string(Buffer, (size_t)Length) : std::string("/");
		return StringConv::Utf8ToUtf16(Executable.substr(0, Executable.find_last_of('/') + 1));
	}();
	return Folder.c_str();
}
