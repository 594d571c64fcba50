/*
 * Wraps std::optional in the engine's optional interface. IsSet and operator bool test for a
 * value, GetValue stops through checkf when none is held, Get falls back to a default, and Emplace
 * builds the value in place.
 */
#pragma once

#include "Misc/AssertionMacros.h"

#include <optional>
#include <utility>

template <typename OptionalType>
class TOptional
{
public:
	TOptional() = default;
	TOptional(const OptionalType& InValue)
	    : Value(InValue)
	{
	}
	TOptional(OptionalType&& InValue)
	    : Value(std::move(InValue))
	{
	}
	bool IsSet() const { return Value.has_value(); }
	explicit operator bool() const { return IsSet(); }
	const OptionalType& GetValue() const
	{
		checkf(IsSet(), TEXT("GetValue() on an unset TOptional: test IsSet() first, or use Get(DefaultValue)"));
		return *Value;
	}
	OptionalType& GetValue()
	{
		checkf(IsSet(), TEXT("GetValue() on an unset TOptional: test IsSet() first, or use Get(DefaultValue)"));
		return *Value;
	}
	/* Returns a reference either to the held value or to DefaultValue itself, so the result must
	   not outlive the default passed in. */
	[[nodiscard]] const OptionalType& Get(const OptionalType& DefaultValue) const { return Value ? *Value : DefaultValue; }
	void Reset() { Value.reset(); }
	template <typename... ArgsType>
	OptionalType& Emplace(ArgsType&&... Args)
	{
		return Value.emplace(std::forward<ArgsType>(Args)...);
	}

private:
	std::optional<OptionalType> Value;
};
