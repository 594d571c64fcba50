#include "TestSupport/TextLines.h"

#include <algorithm>

std::vector<std::string> SplitLines(const std::string& Text)
{
	std::vector<std::string> Lines;
	size_t Start = 0;
	while (Start < Text.size())
	{
		// With no further line feed, find returns npos and min clamps it to the text's end, so
		// "a\nb" gives "a" and "b", while "a\n" gives only "a".
		const size_t End = std::min(Text.find('\n', Start), Text.size());
		Lines.push_back(Text.substr(Start, End - Start));
		Start = End + 1;
	}
	return Lines;
}

bool HasLine(const std::string& Text, const std::string& Line)
{
	const std::vector<std::string> Lines = SplitLines(Text);
	return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

std::vector<std::string> LinesStartingWith(const std::vector<std::string>& Lines, const std::string& Prefix)
{
	std::vector<std::string> Matching;
	for (const std::string& Line : Lines)
	{
		// An rfind that starts at position 0 matches only at the line's start; an empty prefix
		// matches every line.
		if (Line.rfind(Prefix, 0) == 0)
		{
			Matching.push_back(Line);
		}
	}
	return Matching;
}

std::string FirstLineStartingWith(const std::string& Text, const std::string& Prefix)
{
	const std::vector<std::string> Matching = LinesStartingWith(SplitLines(Text), Prefix);
	return Matching.empty() ? "<none>" : Matching.front();
}
