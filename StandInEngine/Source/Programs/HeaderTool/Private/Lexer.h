#pragma once

#include <optional>
#include <string>
#include <vector>

namespace HeaderTool
{
	// A documentation comment as written, from "/**" to "*/", and where it started.
	struct FDocComment
	{
		std::string Text;
		int Line = 0;
		int Column = 0;
	};

	enum class ETokenKind
	{
		Identifier,
		Number,
		String,
		Char,
		Symbol,
	};

	struct FToken
	{
		ETokenKind Kind = ETokenKind::Symbol;
		// As written; for a string literal, its value without quotes and with escapes resolved.
		std::string Text;
		int Line = 0;
		// The documentation comment right before this token, if no other token came between.
		std::optional<FDocComment> Doc;

		bool Is(const char* InText) const { return Kind != ETokenKind::String && Kind != ETokenKind::Char && Text == InText; }
		bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }
	};

	struct FDirective
	{
		// The directive's name, e.g. "include" or "if".
		std::string Name;
		// What follows the name: for an include, the path without quotes or angle brackets.
		std::string Argument;
		int Line = 0;
	};

	struct FTokenStream
	{
		std::vector<FToken> Tokens;
		std::vector<FDirective> Directives;
		int LastLine = 1;
	};

	// Splits a header into tokens; comments other than documentation comments are dropped and
	// preprocessor lines are kept apart. An unterminated comment or literal is an error.
	FTokenStream Tokenize(const std::string& Text, const std::string& File);
} // namespace HeaderTool
