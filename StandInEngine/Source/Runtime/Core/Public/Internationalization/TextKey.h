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
	FTextKey(const FString& InStr)
	    : Str(InStr)
	{
	}
	FTextKey(FStringView InStr)
	    : Str(InStr)
	{
	}
	const TCHAR* GetChars() const { return *Str; }
	bool IsEmpty() const { return Str.IsEmpty(); }

private:
	FString Str;
};
