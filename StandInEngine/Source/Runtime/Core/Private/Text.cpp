#include "Internationalization/Text.h"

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

TOptional<FString> FTextInspector::GetNamespace(const FText& Text)
{
	return Text.Data->bLocalizable ? TOptional<FString>(Text.Data->Namespace) : TOptional<FString>();
}

TOptional<FString> FTextInspector::GetKey(const FText& Text)
{
	return Text.Data->bLocalizable ? TOptional<FString>(Text.Data->Key) : TOptional<FString>();
}

const FString* FTextInspector::GetSourceString(const FText& Text)
{
	return &Text.Data->Display;
}
