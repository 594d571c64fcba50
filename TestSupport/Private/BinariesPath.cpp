/*
 * Finds the running program through the /proc/self/exe link, and gives a path normalised and
 * relative to that program's folder: /a/Bin/../Proj with program /a/Bin/Game gives ../Proj.
 */
#include "TestSupport/BinariesPath.h"

std::filesystem::path RunningProgram()
{
	return std::filesystem::read_symlink("/proc/self/exe");
}

std::string PathFromBinaries(const std::filesystem::path& Path, const std::filesystem::path& Program)
{
	return Path.lexically_normal().lexically_relative(Program.parent_path()).generic_string();
}
