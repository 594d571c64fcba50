#pragma once

#include "Lexer.h"

#include <string>

namespace HeaderTool
{
	// The tooltip the engine's tool forms from a documentation comment: comment markers and
	// leading asterisks removed, lines trimmed, blank lines at either end dropped, joined with "\n".
	std::string ToolTipFromComment(const std::string& Comment);

	// The comment as written, its continuation lines without the indentation the comment itself
	// starts at, so a comment reads the same at any nesting.
	std::string CommentAsWritten(const FDocComment& Comment);
} // namespace HeaderTool
