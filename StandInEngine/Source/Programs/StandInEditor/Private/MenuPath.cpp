/*
 * Resolves a slash-separated menu path against a multibox by splitting it into labels and walking
 * them, opening each menu on the way and keeping it in the caller's array.
 */
#include "MenuPath.h"

#include "Containers/StringConv.h"

namespace StandInEditor
{
	std::vector<std::string> SplitMenuPath(const std::string& Path)
	{
		std::vector<std::string> Labels;
		size_t Start = 0;
		for (;;)
		{
			const size_t Slash = Path.find('/', Start);
			// Empty labels are kept: "A//B" gives A, an empty label and B, and an empty path gives
			// one empty label.
			Labels.push_back(Path.substr(Start, Slash == std::string::npos ? std::string::npos : Slash - Start));
			if (Slash == std::string::npos)
			{
				return Labels;
			}
			Start = Slash + 1;
		}
	}

	const StandIn::FMultiBlock* FindMenuEntry(const TSharedRef<const StandIn::FMultiBox>& Root, const std::string& Path, TArray<TSharedPtr<const StandIn::FMultiBox>>& OutOpened,
	                                          std::string& OutError)
	{
		const std::vector<std::string> Labels = SplitMenuPath(Path);
		TSharedPtr<const StandIn::FMultiBox> Box = Root;
		std::string Where;
		for (size_t Index = 0; Index < Labels.size(); ++Index)
		{
			const StandIn::FMultiBlock* Block = StandIn::FindBlock(*Box, FString(StringConv::Utf8ToUtf16(Labels[Index])));
			// A heading counts as not found, so a path cannot stop at or pass through a section
			// title.
			if (!Block || Block->Type == StandIn::EMultiBlockType::Heading)
			{
				OutError = "no entry \"" + Labels[Index] + "\"" + (Where.empty() ? std::string() : " in \"" + Where + "\"");
				return nullptr;
			}
			// Where grows before the type checks so their messages name the whole path walked,
			// e.g. "Window/Load Layout".
			Where += (Where.empty() ? "" : "/") + Labels[Index];
			const bool bLast = Index + 1 == Labels.size();
			const bool bOpensMenu =
			    Block->Type == StandIn::EMultiBlockType::SubMenu || Block->Type == StandIn::EMultiBlockType::PullDownMenu || Block->Type == StandIn::EMultiBlockType::ComboButton;
			// A toolbar's own buttons are clicked where they stand; a path names entries of menus.
			if (Block->Type == StandIn::EMultiBlockType::ToolBarButton || Block->Type == StandIn::EMultiBlockType::Separator)
			{
				OutError = "\"" + Where + "\" is a toolbar button, not a menu";
				return nullptr;
			}
			// The last label must be a plain entry; toolbar buttons and separators were already
			// turned away above.
			if (bLast)
			{
				if (Block->Type != StandIn::EMultiBlockType::MenuEntry)
				{
					OutError = "\"" + Where + "\" opens a menu; name one of its entries";
					return nullptr;
				}
				return Block;
			}
			if (!bOpensMenu)
			{
				OutError = "\"" + Where + "\" is an entry, not a menu";
				return nullptr;
			}
			Box = StandIn::OpenBlock(*Block);
			if (!Box)
			{
				OutError = "\"" + Where + "\" opens no menu";
				return nullptr;
			}
			// Each opened box is kept before the next lookup, so blocks found in it stay owned.
			OutOpened.Add(Box);
		}
		// Reached only when there are no labels, which SplitMenuPath never returns.
		return nullptr;
	}
} // namespace StandInEditor
