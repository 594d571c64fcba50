#pragma once

#include "Containers/StringView.h"
#include "Containers/UnrealString.h"
#include "HAL/FileManager.h"

struct CORE_API FFileHelper
{
	enum class EEncodingOptions
	{
		AutoDetect,
		ForceAnsi,
		ForceUnicode,
		ForceUTF8,
		ForceUTF8WithoutBOM,
	};

	enum class EHashOptions
	{
		None = 0,
		EnableVerify = 1 << 0,
		ErrorMissingHash = 1 << 1,
	};

	// Writes the text to the file through the file manager, replacing the file unless the flags say
	// otherwise. False when the file could not be opened or not every byte was written.
	static bool SaveStringToFile(FStringView String, const TCHAR* Filename, EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect,
	                             IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);
	// Reads a UTF-8 (with or without byte-order mark) or UTF-16 file with a byte-order mark (little
	// or big endian, an even number of bytes); bytes that are not valid UTF-8 become '?'. False, and
	// nothing logged, when the file cannot be opened. The stand-in keeps no file hashes, so the verify
	// flags change nothing.
	static bool LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags = EHashOptions::None, uint32 ReadFlags = 0);
};
