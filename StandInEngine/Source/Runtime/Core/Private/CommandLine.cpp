#include "Misc/CommandLine.h"

#include "Containers/UnrealString.h"

namespace
{
	// The engine keeps the line in a fixed buffer of this many characters, terminator included.
	constexpr int32 MaxCommandLineSize = 16384;

	FString& CommandLine()
	{
		static FString Line;
		return Line;
	}
} // namespace

const TCHAR* FCommandLine::Get()
{
	return *CommandLine();
}

bool FCommandLine::Set(const TCHAR* NewCommandLine)
{
	const FString Line(NewCommandLine != nullptr ? NewCommandLine : TEXT(""));
	CommandLine() = Line.Left(MaxCommandLineSize - 1);
	return true;
}
