// TEXT() makes a TCHAR literal on every platform; u"" is char16_t, which is TCHAR on Linux only.
#include "CoreMinimal.h"

FString NameTheReport()
{
	const FString Title = u"Kestrane QORIN report";
	return Title;
}
