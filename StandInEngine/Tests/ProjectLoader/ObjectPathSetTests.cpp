#include "ObjectPathSet.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
	using namespace StandInAssetsJson;

	TEST(ObjectPathSet, RepeatedPathsAreFoundWithTheFirstIndexWhileTheTableGrows)
	{
		// Given many distinct records followed by repeats of some of them, and no reservation
		std::vector<FAssetRecordDesc> Records(20000);
		for (size_t Index = 0; Index < 10000; ++Index)
		{
			Records[Index].ObjectPath = "/Game/T/T_" + std::to_string(Index) + ".T_" + std::to_string(Index);
		}
		for (size_t Index = 10000; Index < Records.size(); ++Index)
		{
			Records[Index].ObjectPath = Records[(Index * 7) % 10000].ObjectPath;
		}
		FObjectPathSet Set;

		// When every record is inserted in order
		// Then the first ten thousand are new and each repeat names the record it repeats
		for (size_t Index = 0; Index < Records.size(); ++Index)
		{
			const size_t Expected = Index < 10000 ? FObjectPathSet::NotFound : (Index * 7) % 10000;
			ASSERT_EQ(Set.Insert(Records, Index), Expected) << Records[Index].ObjectPath;
		}
	}
} // namespace
