/*
 * Compares text with a file under KQ_GOLDEN_DIR, or writes the text to that file when
 * KQ_UPDATE_GOLDEN is set. A missing golden file fails with a hint on how to write it. A mismatch
 * fails with both byte sizes and, as far as lines show it, the first differing line, with carriage
 * returns made visible.
 */
#include "Support/GoldenFile.h"

#include "TestSupport/FileContent.h"
#include "TestSupport/TextLines.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
	bool IsRewritingGoldenFiles()
	{
		const char* Value = std::getenv("KQ_UPDATE_GOLDEN");
		// Only the exact value "1" turns rewriting on. Any other value, such as "true", leaves the
		// comparison in place.
		return Value && std::strcmp(Value, "1") == 0;
	}

	// The line as it stands, a carriage return shown as \r so that line-end changes are seen.
	std::string Shown(const std::vector<std::string>& Lines, size_t Index)
	{
		if (Index >= Lines.size())
		{
			// Stands for a line past the end of the shorter text.
			return "<no line>";
		}
		std::string Text;
		for (const char C : Lines[Index])
		{
			Text += C == '\r' ? std::string("\\r") : std::string(1, C);
		}
		return Text;
	}
} // namespace

std::filesystem::path GoldenPath(const std::string& Name)
{
	return std::filesystem::path(KQ_GOLDEN_DIR) / Name;
}

::testing::AssertionResult MatchesGolden(const std::string& Actual, const std::string& Name)
{
	if (IsRewritingGoldenFiles())
	{
		// Rewriting always succeeds unless the write fails, and then the failure names the path.
		return WriteFileAtomically(GoldenPath(Name), Actual) ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "cannot write " << GoldenPath(Name);
	}
	if (!std::filesystem::is_regular_file(GoldenPath(Name)))
	{
		return ::testing::AssertionFailure() << "Tests/Golden/" << Name << " does not exist; KQ_UPDATE_GOLDEN=1 writes it";
	}
	const std::string Expected = ReadFile(GoldenPath(Name));
	if (Actual == Expected)
	{
		return ::testing::AssertionSuccess();
	}
	const std::vector<std::string> ActualLines = SplitLines(Actual);
	const std::vector<std::string> ExpectedLines = SplitLines(Expected);
	size_t Line = 0;
	// Walks forward to the first line index where the two line lists differ.
	while (Line < ActualLines.size() && Line < ExpectedLines.size() && ActualLines[Line] == ExpectedLines[Line])
	{
		++Line;
	}
	::testing::AssertionResult Failure = ::testing::AssertionFailure();
	Failure << "differs from Tests/Golden/" << Name << " (" << Actual.size() << " bytes, the golden file " << Expected.size() << ")";
	// When every split line matches yet the bytes differ, the texts differ only in a final line
	// feed, because SplitLines drops it. For example, "a\n" and "a" both split to {"a"}.
	if (Line < std::max(ActualLines.size(), ExpectedLines.size()))
	{
		// Line is zero-based, so one is added for the message.
		Failure << " first at line " << Line + 1 << ":\n  got:      " << Shown(ActualLines, Line) << "\n  expected: " << Shown(ExpectedLines, Line);
	}
	else
	{
		Failure << " only in whether the text ends with a line feed";
	}
	return Failure << "\nRun with KQ_UPDATE_GOLDEN=1 to rewrite it, if the change is meant.";
}
