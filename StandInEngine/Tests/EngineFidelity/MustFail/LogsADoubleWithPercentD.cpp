// A double given to %d in a log line: the engine checks UE_LOG formats at compile time.
#include "CoreMinimal.h"

DEFINE_LOG_CATEGORY_STATIC(LogMustFail, Log, All);

void LogMegabytes(double Megabytes)
{
	UE_LOG(LogMustFail, Log, TEXT("%d MB"), Megabytes);
}
