/*
 * Implements a code-built style set that owns its brushes, and a process-wide registry that finds
 * style sets by name without owning them. Brushes live in a name map, with a second list keeping
 * the order in which names were first set, and the set deletes them all when it is destroyed. The
 * registry is a list of pointers guarded by one mutex and searched linearly for the first name
 * match. The two built-in styles are empty sets made on first use.
 */
#include "Styling/SlateStyle.h"

#include "StandIn/SlateCoreInspection.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateStyleRegistry.h"

#include <mutex>

ISlateStyle::~ISlateStyle() = default;

FSlateStyleSet::FSlateStyleSet(const FName& InStyleSetName)
    : StyleSetName(InStyleSetName)
{
}

// Every brush passed to Set must have come from new, since the set deletes it here.
FSlateStyleSet::~FSlateStyleSet()
{
	for (auto& [Name, Brush] : BrushResources)
	{
		delete Brush;
	}
}

const FName& FSlateStyleSet::GetStyleSetName() const
{
	return StyleSetName;
}

const FSlateBrush* FSlateStyleSet::GetBrush(const FName PropertyName, const ANSICHAR* Specifier) const
{
	// With a specifier the two strings are joined with nothing between them, so "Icon" and
	// ".Small" look up "Icon.Small".
	const FName Name = Specifier ? FName(*(PropertyName.ToString() + FString(Specifier))) : PropertyName;
	FSlateBrush* const* Found = BrushResources.Find(Name);
	return Found ? *Found : nullptr;
}

void FSlateStyleSet::SetContentRoot(const FString& InContentRootDir)
{
	ContentRootDir = InContentRootDir;
}

FString FSlateStyleSet::RootToContentDir(const WIDECHAR* RelativePath, const TCHAR* Extension)
{
	return (ContentRootDir / RelativePath) + Extension;
}

void FSlateStyleSet::SetBrush(const FName PropertyName, FSlateBrush* InBrush)
{
	// Replacing a name deletes the old brush and keeps the name at its first place in BrushNames,
	// so that list never repeats a name.
	if (FSlateBrush** Existing = BrushResources.Find(PropertyName))
	{
		delete *Existing;
		*Existing = InBrush;
		return;
	}
	BrushResources.Add(PropertyName, InBrush);
	BrushNames.Add(PropertyName);
}

namespace
{
	std::recursive_mutex& RegistryMutex()
	{
		static std::recursive_mutex Mutex;
		return Mutex;
	}

	TArray<const ISlateStyle*>& Registered()
	{
		static TArray<const ISlateStyle*> Styles;
		return Styles;
	}

	int32 FindByName(const FName Name)
	{
		const TArray<const ISlateStyle*>& Styles = Registered();
		for (int32 Index = 0; Index < Styles.Num(); ++Index)
		{
			if (Styles[Index]->GetStyleSetName() == Name)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
} // namespace

void FSlateStyleRegistry::RegisterSlateStyle(const ISlateStyle& InSlateStyle)
{
	std::lock_guard<std::recursive_mutex> Lock(RegistryMutex());
	// A second style set under a taken name would make lookups ambiguous; the first one stays.
	if (ensure(FindByName(InSlateStyle.GetStyleSetName()) == INDEX_NONE))
	{
		Registered().Add(&InSlateStyle);
	}
}

void FSlateStyleRegistry::UnRegisterSlateStyle(const ISlateStyle& InSlateStyle)
{
	std::lock_guard<std::recursive_mutex> Lock(RegistryMutex());
	// TArray::Remove drops every entry holding this pointer; a style that was never registered
	// leaves the list unchanged.
	Registered().Remove(&InSlateStyle);
}

const ISlateStyle* StandIn::FindRegisteredSlateStyle(const FName StyleSetName)
{
	std::lock_guard<std::recursive_mutex> Lock(RegistryMutex());
	const int32 Index = FindByName(StyleSetName);
	return Index == INDEX_NONE ? nullptr : Registered()[Index];
}

TArray<FName> StandIn::GetRegisteredSlateStyleNames()
{
	std::lock_guard<std::recursive_mutex> Lock(RegistryMutex());
	TArray<FName> Names;
	for (const ISlateStyle* Style : Registered())
	{
		Names.Add(Style->GetStyleSetName());
	}
	return Names;
}

// The stand-in's built-in styles hold no brushes: nothing is drawn, and menus only name them.
const ISlateStyle& FCoreStyle::Get()
{
	static FSlateStyleSet Style(FName(TEXT("CoreStyle")));
	return Style;
}

const ISlateStyle& FAppStyle::Get()
{
	static FSlateStyleSet Style(FName(TEXT("EditorStyle")));
	return Style;
}
