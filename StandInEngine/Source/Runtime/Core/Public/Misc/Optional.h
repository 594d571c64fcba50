#pragma once

#include <optional>
#include <utility>

template <typename OptionalType>
class TOptional
{
public:
	TOptional() = default;
	TOptional(const OptionalType& Value)
	    : Value(Value)
	{
	}
	TOptional(OptionalType&& Value)
	    : Value(std::move(Value))
	{
	}
	bool IsSet() const { return Value.has_value(); }
	explicit operator bool() const { return IsSet(); }
	const OptionalType& GetValue() const { return *Value; }
	OptionalType& GetValue() { return *Value; }
	const OptionalType& Get(const OptionalType& DefaultValue) const { return Value ? *Value : DefaultValue; }
	void Reset() { Value.reset(); }
	template <typename... ArgsType>
	OptionalType& Emplace(ArgsType&&... Args)
	{
		return Value.emplace(std::forward<ArgsType>(Args)...);
	}

private:
	std::optional<OptionalType> Value;
};
