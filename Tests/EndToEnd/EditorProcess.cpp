#include "EditorProcess.h"

#include "TestSupport/ScratchFolder.h"

#include <fstream>

FEditorRunResult RunStandInEditor(const std::vector<std::string>& Args, const std::filesystem::path& WorkingDir)
{
	// The binary's path is argv[0], so Args follow it in their given order.
	std::vector<std::string> CommandLine = {KQ_STANDIN_EDITOR};
	CommandLine.insert(CommandLine.end(), Args.begin(), Args.end());
	return RunProcess(CommandLine, WorkingDir);
}

std::vector<std::string> PluginLines(const std::string& StdOut)
{
	const std::string Prefix = "LogKestraneQORIN: ";
	std::vector<std::string> Lines;
	for (const std::string& Line : SplitLines(StdOut))
	{
		// rfind from position 0 matches only when the prefix starts the line.
		if (Line.rfind(Prefix, 0) == 0)
		{
			Lines.push_back(Line.substr(Prefix.size()));
		}
	}
	return Lines;
}

std::filesystem::path MakeProject(const std::string& Name, const std::string& AssetsJson)
{
	static const FScratchFolder Scratch("StandInEditorTests");
	const std::filesystem::path Dir = FreshFolderIn(Scratch, Name);
	std::ofstream(Dir / (Name + ".uproject")) << "{ \"FileVersion\": 3, \"EngineAssociation\": \"5.7\" }\n";
	if (!AssetsJson.empty())
	{
		std::ofstream(Dir / "Assets.json", std::ios::binary) << AssetsJson;
	}
	return Dir;
}
