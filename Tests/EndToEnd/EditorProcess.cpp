#include "EditorProcess.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
	// Built by appending: GCC 12 at -O3 misreads literal + std::string as an overlapping copy.
	void AppendShellQuoted(std::string& Out, const std::string& Arg)
	{
		Out += '\'';
		for (char C : Arg)
		{
			if (C == '\'')
			{
				Out += "'\\''";
			}
			else
			{
				Out += C;
			}
		}
		Out += '\'';
	}
} // namespace

std::string ReadWholeFile(const std::filesystem::path& Path)
{
	std::ifstream In(Path, std::ios::binary);
	std::ostringstream Out;
	Out << In.rdbuf();
	return Out.str();
}

std::vector<std::string> SplitLines(const std::string& Text)
{
	std::vector<std::string> Lines;
	std::istringstream In(Text);
	for (std::string Line; std::getline(In, Line);)
	{
		Lines.push_back(Line);
	}
	return Lines;
}

FEditorRunResult RunStandInEditor(const std::vector<std::string>& Args, const std::filesystem::path& WorkingDir)
{
	const std::filesystem::path Out = WorkingDir / ".stdout";
	const std::filesystem::path Err = WorkingDir / ".stderr";
	std::string Command = "cd ";
	AppendShellQuoted(Command, WorkingDir.string());
	Command += " && ";
	AppendShellQuoted(Command, KQ_STANDIN_EDITOR);
	for (const std::string& Arg : Args)
	{
		Command += ' ';
		AppendShellQuoted(Command, Arg);
	}
	Command += " >";
	AppendShellQuoted(Command, Out.string());
	Command += " 2>";
	AppendShellQuoted(Command, Err.string());
	Command += " </dev/null";
	const int Status = std::system(Command.c_str());

	FEditorRunResult Result;
	Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
	Result.StdOut = ReadWholeFile(Out);
	Result.StdErr = ReadWholeFile(Err);
	std::filesystem::remove(Out);
	std::filesystem::remove(Err);
	return Result;
}

std::filesystem::path MakeProject(const std::string& Name, const std::string& AssetsJson)
{
	const std::filesystem::path Dir = std::filesystem::temp_directory_path() / ("StandInEditorTests." + std::to_string(getpid())) / Name;
	std::filesystem::remove_all(Dir);
	std::filesystem::create_directories(Dir);
	std::ofstream(Dir / (Name + ".uproject")) << "{ \"FileVersion\": 3, \"EngineAssociation\": \"5.7\" }\n";
	if (!AssetsJson.empty())
	{
		std::ofstream(Dir / "Assets.json", std::ios::binary) << AssetsJson;
	}
	return Dir;
}
