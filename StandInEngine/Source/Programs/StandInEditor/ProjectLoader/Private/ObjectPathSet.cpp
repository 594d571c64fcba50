/*
 * Detects repeated object paths with a linear-probing table of record indexes. Its slot count is a
 * power of two and grows so that at most half the slots are used. Insert grows the table before it
 * probes, so the probe loop always reaches an empty slot.
 */
#include "ObjectPathSet.h"

#include <functional>
#include <string_view>

namespace StandInAssetsJson
{
	namespace
	{
		// Half empty at most, so probe runs stay short.
		size_t SlotCountFor(size_t RecordCount)
		{
			// Starts at 16 and doubles, so the count stays a power of two. Example: 20 records
			// need at least 40 slots, giving 16, then 32, then 64.
			size_t SlotCount = 16;
			while (SlotCount < RecordCount * 2)
			{
				SlotCount *= 2;
			}
			return SlotCount;
		}
	} // namespace

	void FObjectPathSet::Reserve(size_t RecordCount)
	{
		if (SlotCountFor(RecordCount) > Slots.size())
		{
			Rehash(SlotCountFor(RecordCount));
		}
	}

	size_t FObjectPathSet::Insert(const std::vector<FAssetRecordDesc>& Records, size_t Index)
	{
		if (SlotCountFor(Count + 1) > Slots.size())
		{
			Rehash(SlotCountFor(Count + 1));
		}
		const std::string_view Path = Records[Index].ObjectPath;
		const uint64_t Hash = std::hash<std::string_view>()(Path);
		// The slot count is a power of two, so Hash & Mask equals Hash modulo the slot count.
		const size_t Mask = Slots.size() - 1;
		for (size_t Probe = Hash & Mask;; Probe = (Probe + 1) & Mask)
		{
			FSlot& Slot = Slots[Probe];
			if (Slot.IndexPlusOne == 0)
			{
				Slot.Hash = Hash;
				Slot.IndexPlusOne = Index + 1;
				++Count;
				return NotFound;
			}
			// The stored hash is compared first, so most mismatches skip the string comparison.
			if (Slot.Hash == Hash && Records[Slot.IndexPlusOne - 1].ObjectPath == Path)
			{
				return Slot.IndexPlusOne - 1;
			}
		}
	}

	void FObjectPathSet::Rehash(size_t SlotCount)
	{
		// Entries are reinserted from their stored hashes, so no path is hashed again.
		std::vector<FSlot> OldSlots(SlotCount);
		OldSlots.swap(Slots);
		const size_t Mask = Slots.size() - 1;
		for (const FSlot& Old : OldSlots)
		{
			if (Old.IndexPlusOne == 0)
			{
				continue;
			}
			size_t Probe = Old.Hash & Mask;
			while (Slots[Probe].IndexPlusOne != 0)
			{
				Probe = (Probe + 1) & Mask;
			}
			Slots[Probe] = Old;
		}
	}
} // namespace StandInAssetsJson
