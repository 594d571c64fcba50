#include "EditorCommandLine.h"
#include "EditorSession.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int Argc, char** Argv)
{
	const std::vector<std::string> Args(Argv + 1, Argv + Argc);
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
