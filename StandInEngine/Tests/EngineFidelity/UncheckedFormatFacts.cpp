// A module on build settings before V5 (UE_VALIDATE_FORMAT_STRINGS 0): the format is not checked
// against the arguments, but it must still be a literal.
#undef UE_VALIDATE_FORMAT_STRINGS
#define UE_VALIDATE_FORMAT_STRINGS 0
#include "CoreMinimal.h"

#include <type_traits>

namespace UncheckedFormatFacts
{
	// Compiled, never run: it would stop at run time.
	[[maybe_unused]] FString MismatchedButUnchecked()
	{
		return FString::Printf(TEXT("%d"), 1.0);
	}
} // namespace UncheckedFormatFacts

static_assert(std::is_same_v<UE::Core::Private::TFormatString<TCHAR, double>, UE::Core::Private::TUncheckedFormatString<TCHAR>>,
              "UE_VALIDATE_FORMAT_STRINGS 0 leaves Printf's and UE_LOG's format unchecked");
static_assert(!std::is_convertible_v<const TCHAR*, UE::Core::Private::TFormatString<TCHAR, int32>>, "unchecked, a format is still a literal array, not a pointer");
