// A helper written for char16_t text takes an FString's characters only where TCHAR is char16_t.
#include "CoreMinimal.h"

int32 CountLines(const char16_t* Text)
{
	int32 Lines = 0;
	for (const char16_t* Char = Text; *Char; ++Char)
	{
		Lines += *Char == u'\n' ? 1 : 0;
	}
	return Lines;
}

int32 CountReportLines(const FString& Report)
{
	return CountLines(*Report);
}
