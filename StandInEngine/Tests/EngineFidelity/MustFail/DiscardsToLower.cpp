// The engine marks FString::ToLower [[nodiscard]]: it returns a lowered copy, so a call that drops
// the result, as if it lowered the string in place, is a mistake.
#include "CoreMinimal.h"

void LowerInPlace(FString& Name)
{
	Name.ToLower();
}
