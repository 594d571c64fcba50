#pragma once

#include "ProjectDescription.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace StandInAssetsJson
{
	// Finds records that repeat an earlier record's object path. It stores record indexes, not paths,
	// in one open-addressed table, so a million records cost one allocation and one probe each.
	class FObjectPathSet
	{
	public:
		static constexpr size_t NotFound = static_cast<size_t>(-1);

		void Reserve(size_t RecordCount);

		// Adds Records[Index]; returns the index of an earlier record with the same path, or NotFound.
		size_t Insert(const std::vector<FAssetRecordDesc>& Records, size_t Index);

	private:
		struct FSlot
		{
			uint64_t Hash = 0;
			size_t IndexPlusOne = 0; // 0 marks an empty slot
		};

		void Rehash(size_t SlotCount);

		std::vector<FSlot> Slots;
		size_t Count = 0;
	};
} // namespace StandInAssetsJson
