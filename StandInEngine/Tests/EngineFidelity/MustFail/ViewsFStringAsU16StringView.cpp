// An FString's characters are TCHAR: char16_t on Linux, a 16-bit wchar_t on Windows.
#include "CoreMinimal.h"

#include <string_view>

int32 CountCharacters(const FString& Text)
{
	const std::u16string_view View(*Text);
	return (int32)View.size();
}
