#pragma once

#include "Containers/UnrealString.h"

class CORE_API FPaths
{
public:
	static FString ProjectDir();
	static const FString& ProjectSavedDir();
};
