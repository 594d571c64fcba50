// An FString where %s wants the characters: the engine checks the format at compile time.
#include "CoreMinimal.h"

FString DescribeSave(const FString& Path)
{
	return FString::Printf(TEXT("Report saved to: %s"), Path);
}
