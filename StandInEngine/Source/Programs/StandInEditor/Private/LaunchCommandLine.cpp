/*
 * Picks the commandlet or the editor parser for the arguments and, for the editor, fills in the
 * configured default menu action when no action or help was asked for.
 */
#include "LaunchCommandLine.h"

#include "CommandletCommandLine.h"
#include "EditorCommandLine.h"

namespace StandInEditor
{
	bool ParseLaunchCommandLine(const std::vector<std::string>& Args, const std::string& DefaultMenuAction, FLaunchCommandLine& Out, std::string& OutError)
	{
		if (IsCommandletCommandLine(Args))
		{
			return ParseCommandletCommandLine(Args, Out, OutError);
		}
		if (!ParseEditorCommandLine(Args, Out, OutError))
		{
			return false;
		}
		if (!Out.bHelp && Out.Actions.empty())
		{
			Out.Actions.push_back({FEditorAction::EKind::Menu, DefaultMenuAction});
		}
		return true;
	}
} // namespace StandInEditor
