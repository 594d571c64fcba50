#include "CommandletCommandLine.h"
#include "CommandletSession.h"
#include "EditorCommandLine.h"
#include "EditorSession.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int Argc, char** Argv)
{
	const std::vector<std::string> Args(Argv + 1, Argv + Argc);
	if (StandInEditor::IsCommandletCommandLine(Args))
	{
		StandInEditor::FCommandletCommandLine CommandletLine;
		std::string CommandletError;
		if (!StandInEditor::ParseCommandletCommandLine(Args, CommandletLine, CommandletError))
		{
			std::fprintf(stderr, "StandInEditor: %s (see --help)\n", CommandletError.c_str());
			return StandInEditor::ExitUsage;
		}
		return StandInEditor::RunCommandlet(CommandletLine);
	}
	StandInEditor::FEditorCommandLine CommandLine;
	std::string Error;
	if (!StandInEditor::ParseEditorCommandLine(Args, CommandLine, Error))
	{
		std::fprintf(stderr, "StandInEditor: %s (see --help)\n", Error.c_str());
		return StandInEditor::ExitUsage;
	}
	if (CommandLine.bHelp)
	{
		std::fputs(StandInEditor::EditorUsage(), stdout);
		return StandInEditor::ExitOk;
	}
	return StandInEditor::RunEditor(CommandLine);
}
