#pragma once

#include "CoreMinimal.h"
#include "Styling/ISlateStyle.h"
#include "Styling/SlateBrush.h"

namespace StandIn
{
	struct FSlateCoreInspector;
}

// A style set built in code: brushes are added by name and owned by the set from then on.
class SLATECORE_API FSlateStyleSet : public ISlateStyle
{
public:
	FSlateStyleSet(const FName& InStyleSetName);
	virtual ~FSlateStyleSet() override;
	FSlateStyleSet(const FSlateStyleSet&) = delete;
	FSlateStyleSet& operator=(const FSlateStyleSet&) = delete;

	virtual const FName& GetStyleSetName() const override;
	virtual const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr) const override;

	// The folder that relative resource paths start from.
	virtual void SetContentRoot(const FString& InContentRootDir);
	virtual FString RootToContentDir(const WIDECHAR* RelativePath, const TCHAR* Extension);

	// Takes ownership of the brush; a brush set earlier under the same name is destroyed.
	template <typename BrushType>
	FORCENOINLINE void Set(const FName PropertyName, BrushType* InBrush)
	{
		SetBrush(PropertyName, InBrush);
	}

private:
	friend struct StandIn::FSlateCoreInspector;

	void SetBrush(const FName PropertyName, FSlateBrush* InBrush);

	FName StyleSetName;
	FString ContentRootDir;
	TMap<FName, FSlateBrush*> BrushResources;
	// Names in the order they were set, so inspection lists them as the code wrote them.
	TArray<FName> BrushNames;
};
