#pragma once

#include "CoreMinimal.h"
#include "Templates/SharedPointer.h"

namespace StandIn
{
	struct FAssetTagsSeam;
}

// One tag's value as a registry record holds it: set or not, and its text.
class FAssetTagValueRef
{
public:
	FAssetTagValueRef() = default;

	bool IsSet() const { return Value != nullptr; }
	// The text the asset wrote for the tag; empty when the tag is not set.
	COREUOBJECT_API FString AsString() const;

private:
	friend class FAssetDataTagMapSharedView;
	explicit FAssetTagValueRef(const FString* InValue)
	    : Value(InValue)
	{
	}

	const FString* Value = nullptr;
};

// The tags of one registry record: names and value texts as its asset wrote them at its last save,
// shared between every copy of the record.
class COREUOBJECT_API FAssetDataTagMapSharedView
{
public:
	using FFindTagResult = FAssetTagValueRef;

	// Tag names compare without regard to case, as names do.
	FAssetTagValueRef FindTag(FName Tag) const
	{
		if (Tags)
		{
			for (const FStandInTag& Entry : *Tags)
			{
				if (Entry.Name == Tag)
				{
					return FAssetTagValueRef(&Entry.Value);
				}
			}
		}
		return FAssetTagValueRef();
	}

private:
	friend struct StandIn::FAssetTagsSeam;

	struct FStandInTag
	{
		FName Name;
		FString Value;
	};
	TSharedPtr<const TArray<FStandInTag>> Tags;
};
