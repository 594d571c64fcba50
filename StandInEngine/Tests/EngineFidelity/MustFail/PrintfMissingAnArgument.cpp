// A format with more directives than arguments: the engine rejects it at compile time.
#include "CoreMinimal.h"

FString DescribeSize(int32 SizeX)
{
	return FString::Printf(TEXT("%dx%d"), SizeX);
}
