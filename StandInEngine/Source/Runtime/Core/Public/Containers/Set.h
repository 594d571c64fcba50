/*
 * Wraps std::unordered_set, hashed by FStandInTypeHasher; Add of an item already present leaves
 * the set unchanged, and Remove returns 0 or 1.
 */
#pragma once

#include "HAL/Platform.h"
#include "Templates/TypeHash.h"

#include <initializer_list>
#include <unordered_set>

template <typename InElementType>
class TSet
{
public:
	TSet() = default;
	/* Duplicates in the list collapse, so {1, 1, 2} gives Num() of 2. */
	TSet(std::initializer_list<InElementType> Init)
	    : Items(Init)
	{
	}

	void Add(const InElementType& Item) { Items.insert(Item); }
	bool Contains(const InElementType& Item) const { return Items.count(Item) != 0; }
	int32 Remove(const InElementType& Item) { return (int32)Items.erase(Item); }
	int32 Num() const { return (int32)Items.size(); }
	bool IsEmpty() const { return Items.empty(); }
	void Empty() { Items.clear(); }
	auto begin() const { return Items.begin(); }
	auto end() const { return Items.end(); }

private:
	std::unordered_set<InElementType, FStandInTypeHasher> Items;
};
