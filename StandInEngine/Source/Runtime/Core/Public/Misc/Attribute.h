/*
 * Holds either a stored value or a bound getter. Get prefers the getter, calling it on every Get
 * and caching its result in the mutable Value, so the returned reference stays current only until
 * the next Get.
 */
#pragma once

#include "Delegates/Delegate.h"

#include <type_traits>
#include <utility>

// A value, or a getter that yields one when asked.
template <typename ObjectType>
class TAttribute
{
public:
	typedef TDelegate<ObjectType()> FGetter;

	TAttribute() = default;
	template <typename OtherType>
	requires std::is_constructible_v<ObjectType, const OtherType&> &&(!std::is_same_v<std::decay_t<OtherType>, TAttribute>)TAttribute(const OtherType& InInitialValue)
	    : Value(InInitialValue)
	    , bIsSet(true)
	{
	}
	TAttribute(ObjectType&& InInitialValue)
	    : Value(std::move(InInitialValue))
	    , bIsSet(true)
	{
	}
	// Counts as set even if InGetter is unbound; Get then returns the default-constructed Value.
	TAttribute(const FGetter& InGetter)
	    : Getter(InGetter)
	    , bIsSet(true)
	{
	}

	static TAttribute Create(const FGetter& InGetter) { return TAttribute(InGetter); }

	template <typename OtherType>
	void Set(const OtherType& InNewValue)
	{
		// Unbinding first makes the new value win over a getter bound earlier.
		Getter.Unbind();
		Value = InNewValue;
		bIsSet = true;
	}
	bool IsSet() const { return bIsSet; }
	bool IsBound() const { return Getter.IsBound(); }
	const ObjectType& Get() const
	{
		if (Getter.IsBound())
		{
			Value = Getter.Execute();
		}
		return Value;
	}
	const ObjectType& Get(const ObjectType& DefaultValue) const { return bIsSet ? Get() : DefaultValue; }

private:
	mutable ObjectType Value = ObjectType();
	FGetter Getter;
	bool bIsSet = false;
};
