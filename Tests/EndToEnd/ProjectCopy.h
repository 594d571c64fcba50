#pragma once

#include <filesystem>

// Copies the project folder Source into Destination as a fresh clone of the repository holds it:
// the files git tracks or would track, never a Saved/ folder or another file git ignores, which a
// run in the working tree (Tools/RunSample.sh) leaves behind. Outside a git checkout the folders the
// engine writes into a project (Saved, Intermediate, DerivedDataCache) are left out.
void CopyProjectAsCloned(const std::filesystem::path& Source, const std::filesystem::path& Destination);
