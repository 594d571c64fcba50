/*
 * Gives an enum class used as a set of flags the bitwise operators it lacks, plus two flag tests.
 * Each operator casts its operands to the enum's underlying integer type, applies the integer
 * operator and casts back, so a combination need not be a named enumerator. ENUM_CLASS_FLAGS(Enum)
 * goes at namespace scope once per enum, because it defines free inline functions; the two
 * templates below work on any enum without it. An enum class has no conversion to bool, so
 * operator! serves as the empty-set test. operator~ flips every bit of the underlying type, so
 * Flags &= ~Bit clears just that bit.
 */
#pragma once

#include <type_traits>

// Bitwise operators for an enum class used as a set of flags.
#define ENUM_CLASS_FLAGS(Enum)                                                                                                                                                     \
	inline constexpr Enum& operator|=(Enum& Lhs, Enum Rhs)                                                                                                                         \
	{                                                                                                                                                                              \
		return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs | (std::underlying_type_t<Enum>)Rhs);                                                                                \
	}                                                                                                                                                                              \
	inline constexpr Enum& operator&=(Enum& Lhs, Enum Rhs)                                                                                                                         \
	{                                                                                                                                                                              \
		return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs & (std::underlying_type_t<Enum>)Rhs);                                                                                \
	}                                                                                                                                                                              \
	inline constexpr Enum operator|(Enum Lhs, Enum Rhs)                                                                                                                            \
	{                                                                                                                                                                              \
		return (Enum)((std::underlying_type_t<Enum>)Lhs | (std::underlying_type_t<Enum>)Rhs);                                                                                      \
	}                                                                                                                                                                              \
	inline constexpr Enum operator&(Enum Lhs, Enum Rhs)                                                                                                                            \
	{                                                                                                                                                                              \
		return (Enum)((std::underlying_type_t<Enum>)Lhs & (std::underlying_type_t<Enum>)Rhs);                                                                                      \
	}                                                                                                                                                                              \
	inline constexpr Enum operator^(Enum Lhs, Enum Rhs)                                                                                                                            \
	{                                                                                                                                                                              \
		return (Enum)((std::underlying_type_t<Enum>)Lhs ^ (std::underlying_type_t<Enum>)Rhs);                                                                                      \
	}                                                                                                                                                                              \
	inline constexpr bool operator!(Enum E)                                                                                                                                        \
	{                                                                                                                                                                              \
		return !(std::underlying_type_t<Enum>)E;                                                                                                                                   \
	}                                                                                                                                                                              \
	inline constexpr Enum operator~(Enum E)                                                                                                                                        \
	{                                                                                                                                                                              \
		return (Enum) ~(std::underlying_type_t<Enum>)E;                                                                                                                            \
	}

// True when at least one bit of Contains is also set in Flags, so an empty Contains always gives
// false. For example, Flags 0b0101 and Contains 0b0110 AND to 0b0100, which is nonzero, so the
// result is true.
template <typename Enum>
constexpr bool EnumHasAnyFlags(Enum Flags, Enum Contains)
{
	// The AND keeps only the bits both sides share; any nonzero result means a shared flag.
	return ((std::underlying_type_t<Enum>)Flags & (std::underlying_type_t<Enum>)Contains) != 0;
}

// True only when every bit of Contains is set in Flags, so an empty Contains always gives true.
// For example, Flags 0b0101 and Contains 0b0110 AND to 0b0100, which is not 0b0110, so the result
// is false.
template <typename Enum>
constexpr bool EnumHasAllFlags(Enum Flags, Enum Contains)
{
	// Comparing the AND with Contains, rather than with zero, is what turns this into an all-flags
	// test.
	return ((std::underlying_type_t<Enum>)Flags & (std::underlying_type_t<Enum>)Contains) == (std::underlying_type_t<Enum>)Contains;
}
