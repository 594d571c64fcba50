/*
 * Splits a header's text into identifier, number, string, character and symbol tokens, and
 * collects preprocessor directives separately. Whitespace and ordinary comments are dropped.
 * FLexer walks the text once, and Advance keeps Pos, Line and Column in step; every character
 * consumed goes through it, so the lines in tokens and errors stay right. A documentation comment
 * waits in PendingDoc until the next token is read and is attached to that token; a later doc
 * comment replaces it, and directives in between do not clear it. Malformed literals, comments and
 * include paths throw FHeaderToolError with the line where they start.
 */
#include "Lexer.h"

#include "Diagnostics.h"

#include <cctype>

namespace HeaderTool
{
	namespace
	{
		bool IsIdentifierStart(char C)
		{
			return std::isalpha((unsigned char)C) || C == '_';
		}

		bool IsIdentifierChar(char C)
		{
			return std::isalnum((unsigned char)C) || C == '_';
		}

		class FLexer
		{
		public:
			FLexer(const std::string& InText, const std::string& InFile)
			    : Text(InText)
			    , File(InFile)
			{
			}

			FTokenStream Run()
			{
				while (Pos < Text.size())
				{
					const char C = Text[Pos];
					// bAtLineStart is set only by a newline and cleared only by a token, so
					// whitespace or comments before '#' still count as the start of the line.
					if (C == '\n')
					{
						Advance();
						bAtLineStart = true;
					}
					else if (C == ' ' || C == '\t' || C == '\r' || C == '\f' || C == '\v')
					{
						Advance();
					}
					else if (C == '#' && bAtLineStart)
					{
						ReadDirective();
					}
					else if (C == '/' && Peek(1) == '/')
					{
						// The newline is left for the loop, so it still sets bAtLineStart.
						while (Pos < Text.size() && Text[Pos] != '\n')
						{
							Advance();
						}
					}
					else if (C == '/' && Peek(1) == '*')
					{
						ReadBlockComment();
					}
					else
					{
						bAtLineStart = false;
						ReadToken();
					}
				}
				// LastLine is the line the text ends on; it is 1 for an empty text.
				Out.LastLine = Line;
				return std::move(Out);
			}

		private:
			// Returns '\0' past the end, so lookahead near the end stays inside the text.
			char Peek(size_t Offset) const { return Pos + Offset < Text.size() ? Text[Pos + Offset] : '\0'; }

			void Advance()
			{
				if (Text[Pos] == '\n')
				{
					++Line;
					// Column is zero-based and counts each character, a tab included, as one.
					Column = 0;
				}
				else
				{
					++Column;
				}
				++Pos;
			}

			void ReadDirective()
			{
				const int StartLine = Line;
				std::string Body;
				Advance();
				while (Pos < Text.size() && Text[Pos] != '\n')
				{
					// A backslash directly before '\n' joins the next line into the body, with a
					// space in its place.
					if (Text[Pos] == '\\' && Peek(1) == '\n')
					{
						Advance();
						Advance();
						Body += ' ';
						continue;
					}
					// A comment ends the body. The main loop then lexes the comment, so a doc
					// comment after a directive still becomes pending.
					if (Text[Pos] == '/' && (Peek(1) == '/' || Peek(1) == '*'))
					{
						break;
					}
					Body += Text[Pos];
					Advance();
				}
				// A lone "#" produces no directive.
				size_t NameStart = Body.find_first_not_of(" \t");
				if (NameStart == std::string::npos)
				{
					return;
				}
				size_t NameEnd = NameStart;
				while (NameEnd < Body.size() && IsIdentifierChar(Body[NameEnd]))
				{
					++NameEnd;
				}
				FDirective Directive;
				Directive.Name = Body.substr(NameStart, NameEnd - NameStart);
				Directive.Line = StartLine;
				std::string Argument = Body.substr(NameEnd);
				const size_t First = Argument.find_first_not_of(" \t");
				Argument = First == std::string::npos ? std::string() : Argument.substr(First);
				// For #include "A/B.h" or <A/B.h> the argument becomes A/B.h. Other directives
				// keep their argument text as it stands, trailing blanks included.
				if (Directive.Name == "include" && Argument.size() >= 2 && (Argument[0] == '"' || Argument[0] == '<'))
				{
					const char Close = Argument[0] == '"' ? '"' : '>';
					const size_t End = Argument.find(Close, 1);
					if (End == std::string::npos)
					{
						throw FHeaderToolError(File, StartLine, "unterminated #include path");
					}
					Argument = Argument.substr(1, End - 1);
				}
				Directive.Argument = Argument;
				Out.Directives.push_back(Directive);
			}

			void ReadBlockComment()
			{
				const int StartLine = Line;
				// The start column is what CommentAsWritten later strips from continuation lines.
				const int StartColumn = Column;
				const size_t Start = Pos;
				Advance();
				Advance();
				while (Pos < Text.size() && !(Text[Pos] == '*' && Peek(1) == '/'))
				{
					Advance();
				}
				if (Pos >= Text.size())
				{
					throw FHeaderToolError(File, StartLine, "unterminated comment");
				}
				Advance();
				Advance();
				const std::string Comment = Text.substr(Start, Pos - Start);
				// "/**/" is an empty ordinary comment, not a documentation comment.
				if (Comment.size() > 4 && Comment.compare(0, 3, "/**") == 0)
				{
					PendingDoc = FDocComment{Comment, StartLine, StartColumn};
				}
			}

			void ReadQuoted(char Quote, FToken& Token)
			{
				const int StartLine = Line;
				Advance();
				std::string Value;
				while (true)
				{
					// A newline ends a plain literal with an error; only raw strings may span
					// lines.
					if (Pos >= Text.size() || Text[Pos] == '\n')
					{
						throw FHeaderToolError(File, StartLine, Quote == '"' ? "unterminated string literal" : "unterminated character literal");
					}
					const char C = Text[Pos];
					if (C == Quote)
					{
						Advance();
						break;
					}
					if (C == '\\')
					{
						Advance();
						// A backslash as the last character makes the next pass hit the
						// end-of-text error.
						if (Pos >= Text.size())
						{
							continue;
						}
						const char Escaped = Text[Pos];
						// Only \n, \t and \r are translated. Any other escaped character, quote
						// and backslash included, is kept as itself, so "\x41" yields "x41".
						Value += Escaped == 'n' ? '\n' : Escaped == 't' ? '\t' : Escaped == 'r' ? '\r' : Escaped;
						Advance();
						continue;
					}
					Value += C;
					Advance();
				}
				Token.Kind = Quote == '"' ? ETokenKind::String : ETokenKind::Char;
				Token.Text = Value;
			}

			// R"delimiter(...)delimiter": nothing inside is escaped, and it may span lines.
			void ReadRaw(FToken& Token)
			{
				const int StartLine = Line;
				Advance();
				std::string Delimiter;
				// A delimiter that runs into a newline or the end of the text, or grows too long
				// before '(', is reported as malformed.
				while (Pos < Text.size() && Text[Pos] != '(' && Text[Pos] != '\n' && Delimiter.size() <= 16)
				{
					Delimiter += Text[Pos];
					Advance();
				}
				if (Pos >= Text.size() || Text[Pos] != '(')
				{
					throw FHeaderToolError(File, StartLine, "malformed raw string literal");
				}
				Advance();
				const std::string Close = ")" + Delimiter + "\"";
				// The body is everything before the first ")delimiter\"": for R"x(a)x" the token
				// text is a.
				const size_t End = Text.find(Close, Pos);
				if (End == std::string::npos)
				{
					throw FHeaderToolError(File, StartLine, "unterminated raw string literal");
				}
				Token.Kind = ETokenKind::String;
				Token.Text = Text.substr(Pos, End - Pos);
				// Moves forward through Advance one character at a time, so Line counts the
				// newlines inside the literal.
				while (Pos < End + Close.size())
				{
					Advance();
				}
			}

			void ReadToken()
			{
				FToken Token;
				Token.Line = Line;
				// Every token takes the pending doc comment and clears it, so only the first token
				// after a comment carries it.
				Token.Doc = std::move(PendingDoc);
				PendingDoc.reset();
				const char C = Text[Pos];
				if (IsIdentifierStart(C))
				{
					const size_t Start = Pos;
					while (Pos < Text.size() && IsIdentifierChar(Text[Pos]))
					{
						Advance();
					}
					Token.Kind = ETokenKind::Identifier;
					Token.Text = Text.substr(Start, Pos - Start);
					// A prefixed literal (u"", L'', u8"", R"(...)") is one literal token.
					const bool bRaw = !Token.Text.empty() && Token.Text.back() == 'R';
					const std::string Prefix = bRaw ? Token.Text.substr(0, Token.Text.size() - 1) : Token.Text;
					const bool bPrefix = Prefix.empty() || Prefix == "u" || Prefix == "U" || Prefix == "L" || Prefix == "u8";
					if (Pos < Text.size() && bRaw && bPrefix && Text[Pos] == '"')
					{
						ReadRaw(Token);
					}
					else if (Pos < Text.size() && !Prefix.empty() && !bRaw && bPrefix && (Text[Pos] == '"' || Text[Pos] == '\''))
					{
						// u, U, L and u8 before a quote start a prefixed literal, and the prefix
						// is dropped: u"x" yields a String token with text x. Any other identifier
						// before a quote stays an identifier token of its own.
						ReadQuoted(Text[Pos], Token);
					}
				}
				else if (std::isdigit((unsigned char)C) || (C == '.' && std::isdigit((unsigned char)Peek(1))))
				{
					const size_t Start = Pos;
					while (Pos < Text.size())
					{
						const char D = Text[Pos];
						const char Previous = Pos > Start ? Text[Pos - 1] : '\0';
						// A sign belongs to the number only right after e or E, so 1e-5 is one
						// token while 1-5 is three. Digit separators and suffixes, as in 1'000u,
						// stay inside the token.
						const bool bExponentSign = (D == '+' || D == '-') && (Previous == 'e' || Previous == 'E');
						if (!(IsIdentifierChar(D) || D == '.' || D == '\'' || bExponentSign))
						{
							break;
						}
						Advance();
					}
					Token.Kind = ETokenKind::Number;
					Token.Text = Text.substr(Start, Pos - Start);
				}
				else if (C == '"' || C == '\'')
				{
					ReadQuoted(C, Token);
				}
				else
				{
					Token.Kind = ETokenKind::Symbol;
					if (C == ':' && Peek(1) == ':')
					{
						// Only "::" is merged. Every other symbol, "->" and "<<" included, becomes
						// one-character tokens.
						Token.Text = std::string(2, ':');
						Advance();
					}
					else
					{
						Token.Text = std::string(1, C);
					}
					Advance();
				}
				Out.Tokens.push_back(std::move(Token));
			}

			const std::string& Text;
			const std::string& File;
			size_t Pos = 0;
			int Line = 1;
			int Column = 0;
			bool bAtLineStart = true;
			std::optional<FDocComment> PendingDoc;
			FTokenStream Out;
		};
	} // namespace

	FTokenStream Tokenize(const std::string& Text, const std::string& File)
	{
		return FLexer(Text, File).Run();
	}
} // namespace HeaderTool
