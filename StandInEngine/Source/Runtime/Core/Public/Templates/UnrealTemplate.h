#pragma once

#include <type_traits>
#include <utility>

// The engine's std::move, which refuses what would be a mistake: moving from a const object,
// which quietly copies, or from what is a temporary already.
template <typename T>
constexpr std::remove_reference_t<T>&& MoveTemp(T&& Obj) noexcept
{
	static_assert(std::is_lvalue_reference_v<T>, "MoveTemp called on an rvalue");
	static_assert(!std::is_const_v<std::remove_reference_t<T>>, "MoveTemp called on a const object");
	return static_cast<std::remove_reference_t<T>&&>(Obj);
}
