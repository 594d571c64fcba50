#pragma once

#include "HAL/Platform.h"

#include <functional>
#include <type_traits>

template <typename T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>
inline uint32 GetTypeHash(T Value)
{
	return (uint32)std::hash<T>{}(Value);
}

// Adapters so the standard containers under TSet/TMap use the engine's GetTypeHash and operator==.
struct FStandInTypeHasher
{
	template <typename T>
	size_t operator()(const T& Value) const
	{
		return GetTypeHash(Value);
	}
};
