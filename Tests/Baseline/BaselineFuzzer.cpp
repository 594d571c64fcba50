// Any file as a baseline is read whole or refused with exactly one line, never a crash, a hang or
// a silent pass: a refused file leaves no rows, a read one has its rows in path order, no two alike.
#include "Baseline.h"
#include "Containers/StringConv.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static const std::string Path = "/tmp/KestraneQORINBaselineFuzz" + std::to_string(::getpid()) + ".json";
	FILE* File = std::fopen(Path.c_str(), "wb");
	if (!File)
	{
		std::abort();
	}
	std::fwrite(Data, 1, Size, File);
	std::fclose(File);

	FKestraneQORINBaseline Baseline;
	FString Line;
	const EKestraneQORINBaselineRead Read = KestraneQORIN::ReadBaseline(FString(StringConv::Utf8ToUtf16(Path)), false, Baseline, Line);
	const bool bRead = Read == EKestraneQORINBaselineRead::Read;
	if (bRead != Line.IsEmpty() || Line.Contains(TEXT("\n")) || (!bRead && Baseline.Rows.Num() != 0))
	{
		std::abort();
	}
	for (int32 Index = 1; bRead && Index < Baseline.Rows.Num(); ++Index)
	{
		if (!(Baseline.Rows[Index - 1].Path < Baseline.Rows[Index].Path))
		{
			std::abort();
		}
	}
	return 0;
}
