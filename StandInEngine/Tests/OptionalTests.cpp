/*
 * Checks that GetValue on an unset TOptional, mutable or const, dies with the IsSet assertion
 * message.
 */
#include "Misc/Optional.h"

#include <gtest/gtest.h>

TEST(Optional, GetValueOfAnUnsetOptionalStopsAsTheEnginesCheckDoes)
{
	TOptional<int32> Unset;
	const TOptional<int32>& ConstUnset = Unset;

	EXPECT_DEATH(Unset.GetValue(), "Assertion failed: IsSet\\(\\)");
	EXPECT_DEATH(ConstUnset.GetValue(), "Assertion failed: IsSet\\(\\)");
}
