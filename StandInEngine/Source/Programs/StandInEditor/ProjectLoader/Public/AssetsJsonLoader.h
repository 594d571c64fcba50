#pragma once

#include "ProjectDescription.h"

#include <string>
#include <string_view>
#include <vector>

namespace StandInAssetsJson
{
	// Parses the bytes of an Assets.json. FileLabel is the path used in error messages.
	// Returns true and replaces Out, or returns false with exactly one line (no newline) in OutError and Out untouched.
	bool ParseAssetsJson(std::string_view Bytes, const std::string& FileLabel, FProjectDesc& Out, std::string& OutError);

	// Reads the file then parses it. A missing file is not an error: no Assets.json means an empty registry,
	// so it returns true with an empty project and bOutFileFound = false. An unreadable file is an error.
	bool LoadAssetsJsonFile(const std::string& Path, FProjectDesc& Out, std::string& OutError, bool& bOutFileFound);

	// A class the stand-in knows: full class path, short name, and parent class path ("" for the root).
	// Abstract classes are there for the hierarchy only; Assets.json cannot name them.
	struct FKnownClassDesc
	{
		const char* ClassPath;
		const char* ShortName;
		const char* ParentClassPath;
		bool bAbstract;
	};

	// Parents come before their children.
	const std::vector<FKnownClassDesc>& GetKnownClasses();

	// True for /Script/Engine.Texture2D and the known classes derived from it (full class paths only).
	bool IsTextureClass(const std::string& ClassPath);

	// True for /Script/Engine.Material and the known classes derived from it (full class paths only).
	bool IsMaterialClass(const std::string& ClassPath);
} // namespace StandInAssetsJson
