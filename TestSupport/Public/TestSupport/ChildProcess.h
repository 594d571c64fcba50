#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// What one run of a program printed and returned.
struct FProcessResult
{
	// Its exit status: 127 when the program could not be run, as a shell gives, and -1 when no
	// process started or a signal ended it.
	int ExitCode = -1;
	std::string StdOut;
	std::string StdErr;
};

// Runs CommandLine[0] (looked up on PATH when it has no slash) with the rest as its arguments, as
// they are, no shell between, in WorkingDir with an empty standard input and these variables added
// to the environment, and waits for it to end.
FProcessResult RunProcess(const std::vector<std::string>& CommandLine, const std::filesystem::path& WorkingDir,
                          const std::vector<std::pair<std::string, std::string>>& Environment = {});
