/*
 * Runs a program as a child process with fork and execvpe and waits for it to end. Its standard
 * output and error go to two unlinked temporary files rather than pipes, and the files are read
 * back only after the wait, so the whole output is there. The child's environment is built in the
 * parent before the fork: the parent's variables, minus any whose name the caller gives, then the
 * caller's pairs. Failures to start give exit code 127 from the child, or -1 when the fork fails
 * or a signal ends the child.
 */
#include "TestSupport/ChildProcess.h"

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
	// An unnamed file to take one output stream: a file, not a pipe, so a child that writes much
	// to both streams never waits on a reader.
	int MakeOutputFile()
	{
		// mkstemp replaces the trailing XXXXXX with a unique suffix and opens the file; on failure
		// it returns -1, which is passed on unchanged.
		std::string Template = (std::filesystem::temp_directory_path() / "ChildProcessOutput.XXXXXX").string();
		const int File = mkstemp(Template.data());
		if (File >= 0)
		{
			// Unlinked at once so the file disappears when its last descriptor closes, even if the
			// process dies; the open descriptor still reads and writes it.
			unlink(Template.c_str());
		}
		return File;
	}

	std::string ReadBack(int File)
	{
		std::string Bytes;
		// The child wrote through a duplicate of this descriptor, which shares its file offset, so
		// the offset sits at the end and must be rewound before reading.
		lseek(File, 0, SEEK_SET);
		char Buffer[65536];
		// Reads until end of file; an interrupted read is retried, and any other error stops with
		// the bytes read so far.
		for (ssize_t Read; (Read = read(File, Buffer, sizeof(Buffer))) != 0;)
		{
			if (Read < 0)
			{
				if (errno == EINTR)
				{
					continue;
				}
				break;
			}
			Bytes.append(Buffer, (size_t)Read);
		}
		// The descriptor is closed here, so each output file is read back once.
		close(File);
		return Bytes;
	}
} // namespace

FProcessResult RunProcess(const std::vector<std::string>& CommandLine, const std::filesystem::path& WorkingDir, const std::vector<std::pair<std::string, std::string>>& Environment)
{
	FProcessResult Result;
	const int Out = MakeOutputFile();
	const int Err = MakeOutputFile();
	if (CommandLine.empty() || Out < 0 || Err < 0)
	{
		Result.StdErr = "cannot start a process";
		return Result;
	}
	std::vector<char*> Argv;
	for (const std::string& Arg : CommandLine)
	{
		Argv.push_back(const_cast<char*>(Arg.c_str()));
	}
	Argv.push_back(nullptr);
	// Built before the fork: the child only calls what is safe between fork and exec.
	std::vector<std::string> Variables;
	// A variable whose name the caller also gives is dropped here, so the caller's value replaces
	// it instead of appearing twice.
	for (char** Each = environ; *Each; ++Each)
	{
		const std::string Variable = *Each;
		// A variable with no '=' makes find return npos, and the whole string is taken as its
		// name.
		const std::string Name = Variable.substr(0, Variable.find('='));
		bool bReplaced = false;
		for (const auto& Added : Environment)
		{
			bReplaced = bReplaced || Added.first == Name;
		}
		if (!bReplaced)
		{
			Variables.push_back(Variable);
		}
	}
	for (const auto& [Name, Value] : Environment)
	{
		Variables.push_back(Name + "=" + Value);
	}
	std::vector<char*> Envp;
	// Envp points into the strings of Variables, so Variables must not change from here until the
	// exec.
	for (std::string& Variable : Variables)
	{
		Envp.push_back(Variable.data());
	}
	Envp.push_back(nullptr);

	const pid_t Child = fork();
	if (Child == 0)
	{
		const int In = open("/dev/null", O_RDONLY);
		// Standard input comes from /dev/null so a child that reads it sees end of file instead of
		// waiting; any failed setup step ends the child with 127.
		if (In < 0 || dup2(In, STDIN_FILENO) < 0 || dup2(Out, STDOUT_FILENO) < 0 || dup2(Err, STDERR_FILENO) < 0 || chdir(WorkingDir.c_str()) != 0)
		{
			_exit(127);
		}
		execvpe(Argv[0], Argv.data(), Envp.data());
		// execvpe returns only when it fails, so reaching this line means the program could not be
		// run.
		_exit(127);
	}
	if (Child > 0)
	{
		int Status = 0;
		pid_t Waited;
		do
		{
			// Retried while a signal interrupts the wait, so the status read is the child's own.
			Waited = waitpid(Child, &Status, 0);
		} while (Waited < 0 && errno == EINTR);
		// Only a normal exit gives a code; a child ended by a signal, or a failed wait, gives -1.
		Result.ExitCode = Waited == Child && WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
	}
	Result.StdOut = ReadBack(Out);
	Result.StdErr = ReadBack(Err);
	return Result;
}
