/*
 * Wraps std::unordered_map, hashed by FStandInTypeHasher, behind the engine's map calls. Add
 * replaces the value of a key already present, FindOrAdd default-constructs a missing value, Find
 * returns null for an absent key, and FindRef returns a copy.
 */
#pragma once

#include "HAL/Platform.h"
#include "Templates/TypeHash.h"

#include <unordered_map>
#include <utility>

template <typename KeyType, typename ValueType>
class TMap
{
public:
	// insert_or_assign overwrites the value of an existing key and inserts otherwise; either way
	// the returned reference is to the stored value.
	ValueType& Add(const KeyType& Key, const ValueType& Value) { return Items.insert_or_assign(Key, Value).first->second; }
	ValueType& Add(const KeyType& Key, ValueType&& Value) { return Items.insert_or_assign(Key, std::move(Value)).first->second; }
	// operator[] inserts a default-constructed value when the key is missing, so this always
	// returns a live entry.
	ValueType& FindOrAdd(const KeyType& Key) { return Items[Key]; }
	ValueType* Find(const KeyType& Key)
	{
		const auto It = Items.find(Key);
		return It == Items.end() ? nullptr : &It->second;
	}
	const ValueType* Find(const KeyType& Key) const
	{
		const auto It = Items.find(Key);
		return It == Items.end() ? nullptr : &It->second;
	}
	// A copy of the value, or a default-constructed one when the key is missing.
	ValueType FindRef(const KeyType& Key) const
	{
		const auto It = Items.find(Key);
		return It == Items.end() ? ValueType() : It->second;
	}
	bool Contains(const KeyType& Key) const { return Items.count(Key) != 0; }
	// Keys are unique, so the count erased is 0 or 1.
	int32 Remove(const KeyType& Key) { return (int32)Items.erase(Key); }
	int32 Num() const { return (int32)Items.size(); }
	void Empty() { Items.clear(); }
	auto begin() { return Items.begin(); }
	auto end() { return Items.end(); }
	auto begin() const { return Items.begin(); }
	auto end() const { return Items.end(); }

private:
	std::unordered_map<KeyType, ValueType, FStandInTypeHasher> Items;
};
