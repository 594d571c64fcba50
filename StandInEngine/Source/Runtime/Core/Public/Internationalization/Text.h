#pragma once

#include "Containers/UnrealString.h"
#include "Internationalization/TextKey.h"
#include "Templates/SharedPointer.h"

namespace StandIn
{
	struct FTextAccess;
}

// Display text. A localisable text remembers its namespace, key and source; with no culture data in
// the stand-in it displays its source text.
class CORE_API FText
{
public:
	FText();

	static FText AsLocalizable_Advanced(const FTextKey& Namespace, const FTextKey& Key, const TCHAR* String);
	static FText AsLocalizable_Advanced(const FTextKey& Namespace, const FTextKey& Key, const FString& String);

	const FString& ToString() const;
	bool IsEmpty() const;

private:
	friend struct StandIn::FTextAccess;
	struct FData
	{
		FString Display;
		FString Namespace;
		FString Key;
		bool bLocalizable = false;
	};
	TSharedPtr<const FData> Data;
};
