/*
 * Splits text into lines on '\n' alone, keeping any '\r'. Empty text gives no lines, and a final
 * line feed adds no empty line: "a\n\nb" gives "a", "", "b". HasLine looks for an exact whole-line
 * match.
 */
#include "Support/TextLines.h"

#include <algorithm>

std::vector<std::string> SplitLines(const std::string& Text)
{
	std::vector<std::string> Lines;
	size_t Start = 0;
	while (Start < Text.size())
	{
		// find returns npos after the last line feed, and the min caps it at the text's end.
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
