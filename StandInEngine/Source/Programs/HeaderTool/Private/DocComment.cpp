/*
 * Turns the raw text of a block comment either into tooltip text or into the comment as written,
 * with its starting indentation removed from later lines. Both split on '\n' and drop a trailing
 * '\r' from each line, so CRLF and LF sources give the same result.
 */
#include "DocComment.h"

#include <vector>

namespace HeaderTool
{
	namespace
	{
		std::vector<std::string> SplitLines(const std::string& Text)
		{
			std::vector<std::string> Lines;
			size_t Start = 0;
			while (true)
			{
				const size_t End = Text.find('\n', Start);
				// A text with no newline gives one line, and a trailing newline gives a final
				// empty line: "a\nb\n" gives "a", "b" and "".
				std::string Line = Text.substr(Start, End == std::string::npos ? std::string::npos : End - Start);
				if (!Line.empty() && Line.back() == '\r')
				{
					Line.pop_back();
				}
				Lines.push_back(Line);
				if (End == std::string::npos)
				{
					return Lines;
				}
				Start = End + 1;
			}
		}

		std::string Trim(const std::string& Text)
		{
			const size_t First = Text.find_first_not_of(" \t");
			if (First == std::string::npos)
			{
				return std::string();
			}
			return Text.substr(First, Text.find_last_not_of(" \t") - First + 1);
		}
	} // namespace

	std::string ToolTipFromComment(const std::string& Comment)
	{
		std::string Body = Comment;
		if (Body.compare(0, 2, "/*") == 0)
		{
			Body.erase(0, 2);
		}
		if (Body.size() >= 2 && Body.compare(Body.size() - 2, 2, "*/") == 0)
		{
			Body.erase(Body.size() - 2);
		}
		std::vector<std::string> Lines;
		for (const std::string& Raw : SplitLines(Body))
		{
			std::string Line = Trim(Raw);
			// Strips the leading run of asterisks, so " * Foo" becomes "Foo" and a line of only
			// stars becomes empty, which the blank-edge trimming below can then drop.
			const size_t AfterStars = Line.find_first_not_of('*');
			Line = AfterStars == std::string::npos ? std::string() : Trim(Line.substr(AfterStars));
			Lines.push_back(Line);
		}
		while (!Lines.empty() && Lines.front().empty())
		{
			Lines.erase(Lines.begin());
		}
		while (!Lines.empty() && Lines.back().empty())
		{
			Lines.pop_back();
		}
		std::string ToolTip;
		for (size_t Index = 0; Index < Lines.size(); ++Index)
		{
			ToolTip += (Index ? "\n" : "") + Lines[Index];
		}
		return ToolTip;
	}

	std::string CommentAsWritten(const FDocComment& Comment)
	{
		const std::vector<std::string> Lines = SplitLines(Comment.Text);
		std::string Result;
		for (size_t Index = 0; Index < Lines.size(); ++Index)
		{
			std::string Line = Lines[Index];
			if (Index > 0)
			{
				size_t Indent = 0;
				// Removes at most Column leading spaces or tabs, and the first line is kept whole.
				// For a comment starting at column 4, a later line indented 6 keeps 2 of its
				// blanks.
				while (Indent < Line.size() && Indent < (size_t)Comment.Column && (Line[Indent] == ' ' || Line[Indent] == '\t'))
				{
					++Indent;
				}
				Line.erase(0, Indent);
				Result += "\n";
			}
			Result += Line;
		}
		return Result;
	}
} // namespace HeaderTool
