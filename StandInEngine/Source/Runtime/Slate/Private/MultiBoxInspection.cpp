/*
 * Gives tests a view of built menus and toolbars: the box behind a widget, running a block's
 * action, opening a sub-menu, combo or pull-down into its own box, finding a block by label and
 * printing the tree. Opening a menu block builds it anew with a fresh menu builder carrying the
 * block's command list, extender and style set, so its delegate and extensions run again on each
 * open.
 */
#include "StandIn/MultiBoxInspection.h"

#include "MultiBoxWidget.h"
#include "StandIn/SlateCoreInspection.h"

TSharedPtr<const StandIn::FMultiBox> StandIn::GetMultiBox(const SWidget& Widget)
{
	// Any widget that is not a multibox widget gives an empty pointer.
	const SMultiBoxWidget* BoxWidget = dynamic_cast<const SMultiBoxWidget*>(&Widget);
	return BoxWidget ? TSharedPtr<const FMultiBox>(BoxWidget->MultiBox) : TSharedPtr<const FMultiBox>();
}

bool StandIn::ClickBlock(const FMultiBlock& Block)
{
	return Block.Action.Execute();
}

TSharedPtr<const StandIn::FMultiBox> StandIn::OpenBlock(const FMultiBlock& Block)
{
	switch (Block.Type)
	{
	case EMultiBlockType::SubMenu:
	case EMultiBlockType::PullDownMenu:
	{
		if (!Block.MenuBuilder.IsBound())
		{
			return nullptr;
		}
		// Close-self-only is false and the menu has no name, whatever the parent menu had.
		FMenuBuilder Builder(Block.bShouldCloseWindowAfterMenuSelection, Block.CommandList, Block.Extender, false, Block.StyleSet);
		Block.MenuBuilder.Execute(Builder);
		return GetMultiBox(*Builder.MakeWidget());
	}
	case EMultiBlockType::ComboButton:
		// A generator whose widget is not a multibox widget also yields null.
		return Block.MenuContentGenerator.IsBound() ? GetMultiBox(*Block.MenuContentGenerator.Execute()) : nullptr;
	case EMultiBlockType::Heading:
	case EMultiBlockType::MenuEntry:
	case EMultiBlockType::ToolBarButton:
	case EMultiBlockType::Separator:
		break;
	}
	return nullptr;
}

const StandIn::FMultiBlock* StandIn::FindBlock(const FMultiBox& Box, const FString& Label)
{
	// The first block whose label text matches exactly, letter case included; null when none does.
	return Box.Blocks.FindByPredicate([&Label](const FMultiBlock& Block) { return Block.Label.Get().ToString().Equals(Label, ESearchCase::CaseSensitive); });
}

namespace
{
	const TCHAR* TypeName(StandIn::EMultiBlockType Type)
	{
		switch (Type)
		{
		case StandIn::EMultiBlockType::Heading:
			return TEXT("Section");
		case StandIn::EMultiBlockType::MenuEntry:
			return TEXT("Entry");
		case StandIn::EMultiBlockType::SubMenu:
			return TEXT("SubMenu");
		case StandIn::EMultiBlockType::PullDownMenu:
			return TEXT("PullDownMenu");
		case StandIn::EMultiBlockType::ComboButton:
			return TEXT("ComboButton");
		case StandIn::EMultiBlockType::ToolBarButton:
			return TEXT("Button");
		case StandIn::EMultiBlockType::Separator:
			return TEXT("Separator");
		}
		return TEXT("?");
	}

	// Writes one line per block, indented two spaces per level; an entry at depth 1 labelled Open
	// with tooltip Hint reads as two spaces then Entry "Open" tip "Hint".
	void Describe(const StandIn::FMultiBox& Box, int32 Depth, FString& Out)
	{
		for (const StandIn::FMultiBlock& Block : Box.Blocks)
		{
			for (int32 Level = 0; Level < Depth; ++Level)
			{
				Out += TEXT("  ");
			}
			Out += TypeName(Block.Type);
			// A separator has no label to show.
			if (Block.Type != StandIn::EMultiBlockType::Separator)
			{
				Out += TEXT(" \"");
				Out += Block.Label.Get().ToString();
				Out += TEXT("\"");
			}
			const FText ToolTip = Block.ToolTip.Get();
			if (!ToolTip.IsEmpty())
			{
				Out += TEXT(" tip \"") + ToolTip.ToString() + TEXT("\"");
			}
			const StandIn::FSlateIconNames Icon = StandIn::FSlateCoreInspector::GetIconNames(Block.Icon.Get());
			if (!Icon.StyleSetName.IsNone())
			{
				Out += TEXT(" icon ") + Icon.StyleSetName.ToString() + TEXT("/") + Icon.StyleName.ToString();
			}
			if (!Block.ExtensionHook.IsNone())
			{
				Out += TEXT(" hook ") + Block.ExtensionHook.ToString();
			}
			Out += TEXT("\n");
			// Each openable block is opened again here, so describing a box runs its sub-menu
			// delegates and content generators.
			if (const TSharedPtr<const StandIn::FMultiBox> Opened = StandIn::OpenBlock(Block))
			{
				Describe(*Opened, Depth + 1, Out);
			}
		}
	}
} // namespace

FString StandIn::DescribeMultiBox(const FMultiBox& Box)
{
	FString Out;
	Describe(Box, 0, Out);
	return Out;
}
