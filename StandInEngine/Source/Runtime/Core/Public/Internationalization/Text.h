#pragma once

#include "Containers/UnrealString.h"
#include "Internationalization/TextKey.h"
#include "Misc/Optional.h"
#include "Templates/SharedPointer.h"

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
	friend class FTextInspector;
	struct FData
	{
		FString Display;
		FString Namespace;
		FString Key;
		bool bLocalizable = false;
	};
	TSharedPtr<const FData> Data;
};

class CORE_API FTextInspector
{
public:
	static TOptional<FString> GetNamespace(const FText& Text);
	static TOptional<FString> GetKey(const FText& Text);
	static const FString* GetSourceString(const FText& Text);
};
