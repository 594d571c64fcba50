// Facts about Core's declarations that the plugin relies on.
#include "CoreMinimal.h"
#include "ProfilingDebugging/ResourceSize.h"

#include <type_traits>

static_assert(std::is_constructible_v<FResourceSizeEx, EResourceSizeMode::Type> && !std::is_convertible_v<EResourceSizeMode::Type, FResourceSizeEx>,
              "FResourceSizeEx(EResourceSizeMode::Type) exists and is explicit");
