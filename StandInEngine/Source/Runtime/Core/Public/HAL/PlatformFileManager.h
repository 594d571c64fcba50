#pragma once

#include "GenericPlatform/GenericPlatformFile.h"

class CORE_API FPlatformFileManager
{
public:
	static FPlatformFileManager& Get();

	// The topmost platform file of the chain.
	IPlatformFile& GetPlatformFile();
	void SetPlatformFile(IPlatformFile& NewTopmostPlatformFile);

private:
	IPlatformFile* TopmostPlatformFile = nullptr;
};
