/*
 * Builds texts on shared, unchanging data. A default text points at one shared empty record, while
 * a localizable text gets a new record holding its display string, namespace and key. Display
 * queries read that record, and StandIn::FTextAccess gives out the namespace and key, returning
 * false for texts not marked localizable.
 */
#include "Internationalization/Text.h"

#include "StandIn/TextLocalization.h"

// Every empty text shares one data, as the engine's do, so a default argument costs no allocation.
FText::FText()
    : Data(
          []()
          {
	          static const TSharedPtr<const FData> Empty = MakeShared<const FData>();
	          return Empty;
          }())
{
}

FText FText::AsLocalizable_Advanced(const FTextKey& Namespace, const FTextKey& Key, const TCHAR* String)
{
	return AsLocalizable_Advanced(Namespace, Key, FString(String));
}

FText FText::AsLocalizable_Advanced(const FTextKey& Namespace, const FTextKey& Key, const FString& String)
{
	FText Result;
	// The key parts are copied into FStrings, so the record does not depend on how long the
	// FTextKey arguments live.
	Result.Data = MakeShared<const FData>(FData{String, FString(Namespace.GetChars()), FString(Key.GetChars()), true});
	return Result;
}

const FString& FText::ToString() const
{
	return Data->Display;
}

bool FText::IsEmpty() const
{
	return Data->Display.IsEmpty();
}

namespace StandIn
{
	bool FTextAccess::GetLocalization(const FText& Text, FString& OutNamespace, FString& OutKey)
	{
		if (!Text.Data->bLocalizable)
		{
			return false;
		}
		OutNamespace = Text.Data->Namespace;
		OutKey = Text.Data->Key;
		return true;
	}
} // namespace StandIn
