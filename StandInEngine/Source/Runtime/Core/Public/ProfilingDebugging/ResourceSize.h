/*
 * Accumulates an object's memory use in three byte counters: dedicated system, dedicated video and
 * unknown. Each value also keeps a mode, which none of the arithmetic here reads. The Add methods
 * and += only ever add and return *this so calls chain, and GetTotalMemoryBytes sums the three
 * counters on each call. The one- and two-argument constructors are explicit, so a bare mode never
 * converts silently into a size.
 */
#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"

namespace EResourceSizeMode
{
	enum Type
	{
		Exclusive = 0,
		EstimatedTotal = 1,
	};
} // namespace EResourceSizeMode

// A measure of an object's memory, split into dedicated system, dedicated video and unknown bytes.
// The engine keeps a per-tag map of each; the totals are all the plugin reads, so those are kept.
struct FResourceSizeEx
{
public:
	explicit FResourceSizeEx() = default;
	explicit FResourceSizeEx(const EResourceSizeMode::Type InResourceSizeMode)
	    : ResourceSizeMode(InResourceSizeMode)
	{
	}
	explicit FResourceSizeEx(const EResourceSizeMode::Type InResourceSizeMode, const SIZE_T InUnknownMemoryBytes)
	    : ResourceSizeMode(InResourceSizeMode)
	    , UnknownMemoryBytes(InUnknownMemoryBytes)
	{
	}
	FResourceSizeEx(const EResourceSizeMode::Type InResourceSizeMode, const SIZE_T InDedicatedSystemMemoryBytes, const SIZE_T InDedicatedVideoMemoryBytes,
	                const SIZE_T InUnknownMemoryBytes)
	    : ResourceSizeMode(InResourceSizeMode)
	    , DedicatedSystemMemoryBytes(InDedicatedSystemMemoryBytes)
	    , DedicatedVideoMemoryBytes(InDedicatedVideoMemoryBytes)
	    , UnknownMemoryBytes(InUnknownMemoryBytes)
	{
	}

	EResourceSizeMode::Type GetResourceSizeMode() const { return ResourceSizeMode; }

	FResourceSizeEx& AddDedicatedSystemMemoryBytes(const SIZE_T InMemoryBytes)
	{
		DedicatedSystemMemoryBytes += InMemoryBytes;
		return *this;
	}
	FResourceSizeEx& AddDedicatedVideoMemoryBytes(const SIZE_T InMemoryBytes)
	{
		DedicatedVideoMemoryBytes += InMemoryBytes;
		return *this;
	}
	FResourceSizeEx& AddUnknownMemoryBytes(const SIZE_T InMemoryBytes)
	{
		UnknownMemoryBytes += InMemoryBytes;
		return *this;
	}

	SIZE_T GetDedicatedSystemMemoryBytes() const { return DedicatedSystemMemoryBytes; }
	SIZE_T GetDedicatedVideoMemoryBytes() const { return DedicatedVideoMemoryBytes; }
	SIZE_T GetUnknownMemoryBytes() const { return UnknownMemoryBytes; }
	SIZE_T GetTotalMemoryBytes() const { return DedicatedSystemMemoryBytes + DedicatedVideoMemoryBytes + UnknownMemoryBytes; }

	// Adds the other value's three counters to this one's and keeps this value's mode, so merging
	// an EstimatedTotal size into an Exclusive one stays Exclusive.
	FResourceSizeEx& operator+=(const FResourceSizeEx& InRHS)
	{
		DedicatedSystemMemoryBytes += InRHS.DedicatedSystemMemoryBytes;
		DedicatedVideoMemoryBytes += InRHS.DedicatedVideoMemoryBytes;
		UnknownMemoryBytes += InRHS.UnknownMemoryBytes;
		return *this;
	}

private:
	EResourceSizeMode::Type ResourceSizeMode = EResourceSizeMode::Exclusive;
	SIZE_T DedicatedSystemMemoryBytes = 0;
	SIZE_T DedicatedVideoMemoryBytes = 0;
	SIZE_T UnknownMemoryBytes = 0;
};

// Takes the left side by value and adds into that copy, so neither operand changes and the result
// carries the left side's mode.
inline FResourceSizeEx operator+(FResourceSizeEx InLHS, const FResourceSizeEx& InRHS)
{
	InLHS += InRHS;
	return InLHS;
}
