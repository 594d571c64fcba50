/*
 * Wraps std::vector to provide the engine's TArray interface, with int32 sizes and indices and -1
 * meaning not found. Sort and StableSort pass each predicate through Dereferencing. The heap
 * functions also reverse it, so HeapTop holds the element the predicate ranks first. Indices must
 * be in range: operator[], Insert, RemoveAt and Last pass them to the vector without a check.
 */
#pragma once

#include "HAL/Platform.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

// The engine's dynamic array over std::vector. Sort is an unstable introsort (std::sort), as the
// engine's is; arrays of raw pointers sort by the pointed-to values, as the engine's do.
template <typename InElementType>
class TArray
{
public:
	typedef InElementType ElementType;
	typedef int32 SizeType;

	TArray() = default;
	TArray(std::initializer_list<ElementType> Init)
	    : Items(Init)
	{
	}
	TArray(const ElementType* Ptr, SizeType Count)
	    : Items(Ptr, Ptr + Count)
	{
	}

	SizeType Num() const { return (SizeType)Items.size(); }
	bool IsEmpty() const { return Items.empty(); }
	bool IsValidIndex(SizeType Index) const { return Index >= 0 && Index < Num(); }
	ElementType* GetData() { return Items.data(); }
	const ElementType* GetData() const { return Items.data(); }
	ElementType& operator[](SizeType Index) { return Items[(size_t)Index]; }
	const ElementType& operator[](SizeType Index) const { return Items[(size_t)Index]; }
	// Last(0) is the final element and Last(1) the one before it; the array must not be empty.
	ElementType& Last(SizeType IndexFromTheEnd = 0) { return Items[Items.size() - 1 - (size_t)IndexFromTheEnd]; }
	const ElementType& Last(SizeType IndexFromTheEnd = 0) const { return Items[Items.size() - 1 - (size_t)IndexFromTheEnd]; }

	SizeType Add(const ElementType& Item)
	{
		Items.push_back(Item);
		return Num() - 1;
	}
	SizeType Add(ElementType&& Item)
	{
		Items.push_back(std::move(Item));
		return Num() - 1;
	}
	template <typename... ArgsType>
	SizeType Emplace(ArgsType&&... Args)
	{
		Items.emplace_back(std::forward<ArgsType>(Args)...);
		return Num() - 1;
	}
	template <typename... ArgsType>
	ElementType& Emplace_GetRef(ArgsType&&... Args)
	{
		// The returned reference stays valid only until the array next grows.
		return Items.emplace_back(std::forward<ArgsType>(Args)...);
	}
	SizeType AddUnique(const ElementType& Item)
	{
		// A linear search, so the cost grows with the array's size; an equal element already
		// present gives back its index.
		const SizeType Existing = Find(Item);
		return Existing != -1 ? Existing : Add(Item);
	}
	void Append(const TArray& Other) { Items.insert(Items.end(), Other.Items.begin(), Other.Items.end()); }
	void Insert(const ElementType& Item, SizeType Index) { Items.insert(Items.begin() + Index, Item); }
	void RemoveAt(SizeType Index) { Items.erase(Items.begin() + Index); }
	SizeType Remove(const ElementType& Item)
	{
		const size_t Before = Items.size();
		// Every element equal to Item is removed, the rest keep their order, and the count removed
		// is returned.
		Items.erase(std::remove(Items.begin(), Items.end(), Item), Items.end());
		return (SizeType)(Before - Items.size());
	}
	template <typename Predicate>
	SizeType RemoveAll(Predicate Pred)
	{
		const size_t Before = Items.size();
		Items.erase(std::remove_if(Items.begin(), Items.end(), Pred), Items.end());
		return (SizeType)(Before - Items.size());
	}
	SizeType Find(const ElementType& Item) const
	{
		const auto It = std::find(Items.begin(), Items.end(), Item);
		return It == Items.end() ? -1 : (SizeType)(It - Items.begin());
	}
	bool Contains(const ElementType& Item) const { return Find(Item) != -1; }
	template <typename Predicate>
	const ElementType* FindByPredicate(Predicate Pred) const
	{
		const auto It = std::find_if(Items.begin(), Items.end(), Pred);
		return It == Items.end() ? nullptr : &*It;
	}
	void Reserve(SizeType Number) { Items.reserve((size_t)Number); }
	void SetNum(SizeType NewNum) { Items.resize((size_t)NewNum); }
	void Empty(SizeType Slack = 0)
	{
		// Swapping with an empty vector frees the storage, unlike Reset, which keeps its capacity;
		// Slack is then reserved again.
		std::vector<ElementType>().swap(Items);
		Items.reserve((size_t)Slack);
	}
	void Reset() { Items.clear(); }
	ElementType Pop()
	{
		// The array must not be empty.
		ElementType Result = std::move(Items.back());
		Items.pop_back();
		return Result;
	}

	// std::less<> needs operator< on the elements, or on the pointed-to values for pointer arrays.
	void Sort() { Sort(std::less<>()); }
	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		std::sort(Items.begin(), Items.end(), Dereferencing(Predicate));
	}
	void StableSort() { StableSort(std::less<>()); }
	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		std::stable_sort(Items.begin(), Items.end(), Dereferencing(Predicate));
	}

	// The engine's implicit binary heap: HeapTop is the element the predicate puts before all the
	// others (the least, by default), so the standard heap runs on the reversed predicate.
	template <typename PredicateType>
	SizeType HeapPush(ElementType&& Item, const PredicateType& Predicate)
	{
		Items.push_back(std::move(Item));
		// The standard heap keeps its greatest element first, so reversing the predicate puts the
		// least first: pushing 5, 2 and 8 with std::less leaves 2 as HeapTop.
		std::push_heap(Items.begin(), Items.end(), Reversed(Predicate));
		return Num() - 1;
	}
	template <typename PredicateType>
	SizeType HeapPush(const ElementType& Item, const PredicateType& Predicate)
	{
		// The item is copied once and the copy is moved in, so both overloads share one push.
		ElementType Copy(Item);
		return HeapPush(std::move(Copy), Predicate);
	}
	template <typename PredicateType>
	void HeapPopDiscard(const PredicateType& Predicate)
	{
		// pop_heap moves the top to the back, where it is removed. The heap must be non-empty and
		// built with the same predicate.
		std::pop_heap(Items.begin(), Items.end(), Reversed(Predicate));
		Items.pop_back();
	}
	ElementType& HeapTop() { return Items.front(); }
	const ElementType& HeapTop() const { return Items.front(); }

	auto begin() { return Items.begin(); }
	auto end() { return Items.end(); }
	auto begin() const { return Items.begin(); }
	auto end() const { return Items.end(); }

	// Arrays are equal when they have the same length and equal elements in the same order.
	friend bool operator==(const TArray& A, const TArray& B) { return A.Items == B.Items; }

private:
	template <typename PredicateType>
	static auto Dereferencing(const PredicateType& Predicate)
	{
		if constexpr (std::is_pointer_v<ElementType>)
		{
			// Predicate is captured by reference; this is enough because the lambda is used only
			// within the sort or heap call that received it.
			return [&Predicate](ElementType A, ElementType B) { return Predicate(*A, *B); };
		}
		else
		{
			return [&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A, B); };
		}
	}

	template <typename PredicateType>
	static auto Reversed(const PredicateType& Predicate)
	{
		// The dereferencing comparator is captured by value, so reversing works on pointer arrays
		// as well.
		return [Ordered = Dereferencing(Predicate)](const ElementType& A, const ElementType& B) { return Ordered(B, A); };
	}

	std::vector<ElementType> Items;
};
