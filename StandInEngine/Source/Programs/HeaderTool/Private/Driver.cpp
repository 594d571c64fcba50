/*
 * Runs the header tool from end to end: reads the command line, parses every header, and writes
 * one generated header per input plus one generated cpp for the module. Parse errors are collected
 * per header, so one run reports every faulty header, not just the first. Writing starts only
 * after the whole set has parsed. The exit code is 2 for bad usage, 1 for any header or write
 * error, and 0 otherwise.
 */
#include "Driver.h"

#include "Diagnostics.h"
#include "Parser.h"
#include "Writer.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace HeaderTool
{
	namespace
	{
		const char* const Usage = "usage: HeaderTool --module NAME --module-dir DIR --out DIR [--editor-only] HEADER...\n";

		std::string ReadFile(const std::string& Path)
		{
			std::ifstream In(Path, std::ios::binary);
			if (!In)
			{
				throw FHeaderToolError(Path, 1, "cannot read the header");
			}
			std::ostringstream Text;
			Text << In.rdbuf();
			return Text.str();
		}

		void WriteIfChanged(const std::filesystem::path& Path, const std::string& Text)
		{
			// An unchanged file keeps its time stamp, so the build does not recompile its includers.
			{
				std::ifstream In(Path, std::ios::binary);
				std::ostringstream Existing;
				// A missing or unreadable file, or one with different content, falls through to
				// the rewrite.
				if (In && (Existing << In.rdbuf()) && Existing.str() == Text)
				{
					return;
				}
			}
			std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
			Out << Text;
			Out.close();
			// close flushes the stream, so checking it afterwards also catches a failed write.
			if (!Out)
			{
				throw FHeaderToolError(Path.string(), 1, "cannot write the generated file");
			}
		}
	} // namespace

	int RunHeaderTool(const std::vector<std::string>& Arguments, std::ostream& Errors)
	{
		std::string Module;
		std::string ModuleDir;
		std::string OutDir;
		bool bEditorOnly = false;
		std::vector<std::string> HeaderPaths;
		for (size_t Index = 0; Index < Arguments.size(); ++Index)
		{
			const std::string& Argument = Arguments[Index];
			// A value flag given last, with no value after it, falls through to the usage error. A
			// repeated flag keeps its last value. An empty argument is also a usage error.
			if ((Argument == "--module" || Argument == "--module-dir" || Argument == "--out") && Index + 1 < Arguments.size())
			{
				(Argument == "--module" ? Module : Argument == "--module-dir" ? ModuleDir : OutDir) = Arguments[++Index];
			}
			else if (Argument == "--editor-only")
			{
				bEditorOnly = true;
			}
			else if (!Argument.empty() && Argument[0] != '-')
			{
				HeaderPaths.push_back(Argument);
			}
			else
			{
				Errors << Usage;
				return 2;
			}
		}
		if (Module.empty() || ModuleDir.empty() || OutDir.empty())
		{
			Errors << Usage;
			return 2;
		}

		std::vector<FHeaderModel> Headers;
		std::map<std::string, std::string> PathByBaseName;
		bool bFailed = false;
		for (const std::string& Path : HeaderPaths)
		{
			try
			{
				FHeaderModel Header = ParseHeader(ReadFile(Path), Path, Module, ModuleDir);
				// The generated headers share one folder, so two headers of one name would clash.
				const auto [It, bInserted] = PathByBaseName.emplace(Header.BaseName, Path);
				if (!bInserted)
				{
					throw FHeaderToolError(Path, 1, "another reflected header of the module has the same name: " + It->second);
				}
				Headers.push_back(std::move(Header));
			}
			catch (const FHeaderToolError& Error)
			{
				Errors << Error.what() << "\n";
				bFailed = true;
			}
		}
		if (bFailed)
		{
			return 1;
		}

		try
		{
			std::error_code Ignored;
			// A failure to create the folder is ignored here; it then surfaces as a write error
			// from WriteIfChanged.
			std::filesystem::create_directories(OutDir, Ignored);
			for (const FHeaderModel& Header : Headers)
			{
				WriteIfChanged(std::filesystem::path(OutDir) / (Header.BaseName + ".generated.h"), WriteGeneratedHeader(Header));
			}
			WriteIfChanged(std::filesystem::path(OutDir) / (Module + ".gen.cpp"), WriteGeneratedCpp(Headers, Module, bEditorOnly));
		}
		catch (const FHeaderToolError& Error)
		{
			Errors << Error.what() << "\n";
			return 1;
		}
		return 0;
	}
} // namespace HeaderTool
