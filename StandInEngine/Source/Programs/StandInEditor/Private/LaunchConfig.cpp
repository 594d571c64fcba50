/*
 * Reads StandInEditor.ini from the folder of the binary, found through /proc/self/exe. Blank lines
 * and ';' comments are skipped and section headers tracked. Every other line must be a setting of
 * [StandInEditor] that ReadLine accepts, or loading stops with the file and line number.
 */
#include "LaunchConfig.h"

#include <filesystem>
#include <fstream>

namespace StandInEditor
{
	namespace
	{
		std::string Trimmed(const std::string& Text)
		{
			const size_t First = Text.find_first_not_of(" \t\r");
			// Trims spaces, tabs and carriage returns at both ends; an all-blank line becomes
			// empty.
			return First == std::string::npos ? std::string() : Text.substr(First, Text.find_last_not_of(" \t\r") - First + 1);
		}

		// Key=Value sets, +Key=Value appends, as the engine's ini files have it.
		bool ReadLine(const std::string& Key, const std::string& Value, bool bAppend, FLaunchConfig& Out)
		{
			// Each key takes one form only: PluginsDir appends, the other two set; any other
			// pairing returns false and fails the load.
			if (Key == "PluginsDir" && bAppend)
			{
				Out.PluginsDirs.push_back(Value);
			}
			else if (Key == "DefaultMenuAction" && !bAppend)
			{
				Out.DefaultMenuAction = Value;
			}
			else if (Key == "ExitStatusLogCategory" && !bAppend)
			{
				Out.ExitStatusLogCategory = Value;
			}
			else
			{
				return false;
			}
			return true;
		}
	} // namespace

	bool LoadLaunchConfig(FLaunchConfig& Out, std::string& OutError)
	{
		std::error_code Error;
		const std::filesystem::path Binary = std::filesystem::read_symlink("/proc/self/exe", Error);
		const std::filesystem::path File = Binary.parent_path() / "StandInEditor.ini";
		std::ifstream In(File);
		// A failed symlink read leaves Binary empty, so File is a bare relative name; either
		// failure gets the same message.
		if (Error || !In)
		{
			OutError = "configuration file \"" + File.string() + "\" not found";
			return false;
		}
		Out = FLaunchConfig();
		std::string Section;
		int LineNumber = 0;
		for (std::string Line; std::getline(In, Line);)
		{
			++LineNumber;
			Line = Trimmed(Line);
			const bool bAppend = !Line.empty() && Line[0] == '+';
			const size_t Equals = Line.find('=');
			if (Line.empty() || Line[0] == ';')
			{
				continue;
			}
			if (Line.front() == '[' && Line.back() == ']')
			{
				Section = Line.substr(1, Line.size() - 2);
				continue;
			}
			// For "+PluginsDir = a/b" the key is taken after the '+' and before '=', and both
			// parts are trimmed: PluginsDir and a/b.
			if (Section != "StandInEditor" || Equals == std::string::npos ||
			    !ReadLine(Trimmed(Line.substr(bAppend ? 1 : 0, Equals - (bAppend ? 1 : 0))), Trimmed(Line.substr(Equals + 1)), bAppend, Out))
			{
				OutError = File.string() + ":" + std::to_string(LineNumber) + ": not a setting of [StandInEditor]";
				return false;
			}
		}
		if (Out.DefaultMenuAction.empty() || Out.ExitStatusLogCategory.empty())
		{
			OutError = File.string() + ": DefaultMenuAction and ExitStatusLogCategory are needed";
			return false;
		}
		return true;
	}
} // namespace StandInEditor
