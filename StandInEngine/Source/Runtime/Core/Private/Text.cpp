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

FText FText::FromString(const FString& String)
{
	FText Result;
	Result.Data = MakeShared<const FData>(FData{String, FString(), FString(), false});
	return Result;
}

FText FText::FromString(FString&& String)
{
	FText Result;
	Result.Data = MakeShared<const FData>(FData{std::move(String), FString(), FString(), false});
	return Result;
}

const FText& FText::GetEmpty()
{
	static const FText Empty;
	return Empty;
}

const FString& FText::ToString() const
{
	return Data->Display;
}

bool FText::IsEmpty() const
{
	return Data->Display.IsEmpty();
}

bool FText::EqualTo(const FText& Other) const
{
	return Data->Display.Equals(Other.Data->Display, ESearchCase::CaseSensitive);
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
