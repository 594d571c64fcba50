#pragma once

#include "Containers/StringView.h"
#include "Containers/UnrealString.h"

// A namespace or key of a localisable text.
class FTextKey
{
public:
	FTextKey() = default;
	FTextKey(const TCHAR* InStr)
	    : Str(InStr)
	{
	}
	const TCHAR* GetChars() const { return *Str; }

private:
	FString Str;
};
