#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// A file or folder of Tests/Golden/.
std::filesystem::path GoldenPath(const std::string& Name);

// Whether Actual is the golden file's content byte for byte; on a mismatch it names the first
// differing line. With KQ_UPDATE_GOLDEN=1 in the environment it writes Actual to the golden file
// instead and succeeds, so that a deliberate change of format is one run (see Tests/Golden/README.md).
::testing::AssertionResult MatchesGolden(const std::string& Actual, const std::string& Name);
