#include "DocComment.h"

#include <gtest/gtest.h>

using namespace HeaderTool;

TEST(DocComment, ToolTipDropsMarkersAndLeadingAsterisksTrimsLinesAndJoinsWithLineFeeds)
{
	struct FCase
	{
		const char* Comment;
		const char* ToolTip;
	};
	const FCase Cases[] = {
	    {"/** One line. */", "One line."},
	    {"/**One line without spaces.*/", "One line without spaces."},
	    {"/**\n * First line.\n * Second line.\n */", "First line.\nSecond line."},
	    {"/**\n\t * Indented.\n\t *   Trailing spaces.   \n\t */", "Indented.\nTrailing spaces."},
	    {"/**\n *\n * Blank lines at either end go.\n *\n */", "Blank lines at either end go."},
	    {"/** Inner\n *\n * blank line stays. */", "Inner\n\nblank line stays."},
	    {"/** Windows\r\n * line ends. */", "Windows\nline ends."},
	    {"/**\n * Asterisks *inside* stay.\n */", "Asterisks *inside* stay."},
	    {"/** */", ""},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(ToolTipFromComment(Case.Comment), Case.ToolTip) << Case.Comment;
	}
}

TEST(DocComment, CommentKeepsTheTextAsWrittenLessTheIndentationItStartsAt)
{
	// Given a comment that starts one tab in, as inside a class body
	const FDocComment Indented{"/**\n\t * Line.\n\t *\tTabbed.\n\t */", 3, 1};
	// With an indentation of zero, CommentAsWritten gives the text back unchanged.
	const FDocComment AtLineStart{"/**\n * Line.\n */", 3, 0};

	// Then only that one tab goes from the lines after the first
	EXPECT_EQ(CommentAsWritten(Indented), "/**\n * Line.\n *\tTabbed.\n */");
	EXPECT_EQ(CommentAsWritten(AtLineStart), "/**\n * Line.\n */");
}
