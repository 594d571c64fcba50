// The engine marks FString::Left [[nodiscard]]: a call that drops the result is a mistake.
#include "CoreMinimal.h"

void TrimToEight(FString& Name)
{
	Name.Left(8);
}
