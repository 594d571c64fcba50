#include "StandIn/AssetTags.h"

#include <map>
#include <string>

FString FAssetTagValueRef::AsString() const
{
	return Value ? *Value : FString();
}

namespace
{
	// Maps already made, by their exact names and texts: a million records of a few thousand
	// distinct tag sets hold a few thousand maps.
	std::map<std::u16string, FAssetDataTagMapSharedView>& MadeTags()
	{
		static std::map<std::u16string, FAssetDataTagMapSharedView> Made;
		return Made;
	}
} // namespace

FAssetDataTagMapSharedView StandIn::FAssetTagsSeam::MakeTags(const TArray<FName>& Names, const TArray<FString>& Values)
{
	check(Names.Num() == Values.Num());
	std::u16string Key;
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		// Case kept: a text is the asset's own, and two spellings are two texts.
		Key += Names[Index].ToString().GetStdView();
		Key += u'\0';
		Key += Values[Index].GetStdView();
		Key += u'\0';
	}
	FAssetDataTagMapSharedView& Made = MadeTags()[Key];
	if (!Made.Tags)
	{
		TArray<FAssetDataTagMapSharedView::FStandInTag> Tags;
		for (int32 Index = 0; Index < Names.Num(); ++Index)
		{
			Tags.Add({Names[Index], Values[Index]});
		}
		Made.Tags = MakeShared<TArray<FAssetDataTagMapSharedView::FStandInTag>>(MoveTemp(Tags));
	}
	return Made;
}

void StandIn::FAssetTagsSeam::ReadTags(const FAssetDataTagMapSharedView& Tags, TArray<FName>& OutNames, TArray<FString>& OutValues)
{
	if (Tags.Tags)
	{
		for (const FAssetDataTagMapSharedView::FStandInTag& Entry : *Tags.Tags)
		{
			OutNames.Add(Entry.Name);
			OutValues.Add(Entry.Value);
		}
	}
}
