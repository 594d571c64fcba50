/*
 * Parses descriptor text into an FJsonNode tree in one recursive-descent pass. FParser moves a
 * cursor At over the bytes, and ParseValue picks a branch from the next character. ParseContainer
 * and ParseString call back into it for nested values. Every failure goes through Fail, which
 * records a message with its byte offset and returns false, so each caller only passes false
 * upward. Object members keep their file order and any duplicates, and Find looks them up by
 * SameName, ignoring ASCII case.
 */
#include "DescriptorJson.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

namespace StandInDescriptorJson
{
	namespace
	{
		class FParser
		{
		public:
			explicit FParser(std::string_view InText)
			    : Text(InText)
			{
			}

			// Succeeds only when one value fills the text, apart from trailing whitespace; for
			// example "{} x" fails at byte 3.
			bool ParseDocument(FJsonNode& Out, std::string& OutError)
			{
				if (!ParseValue(Out, 0))
				{
					OutError = Error;
					return false;
				}
				SkipSpace();
				if (At < Text.size())
				{
					OutError = Where() + "text after the value";
					return false;
				}
				return true;
			}

		private:
			// Deep enough for any descriptor, shallow enough that hostile input cannot exhaust the stack.
			static constexpr int MaxDepth = 64;

			std::string Where() const { return "at byte " + std::to_string(At) + ": "; }

			bool Fail(const std::string& Message)
			{
				Error = Where() + Message;
				return false;
			}

			void SkipSpace()
			{
				while (At < Text.size() && (Text[At] == ' ' || Text[At] == '\t' || Text[At] == '\r' || Text[At] == '\n'))
				{
					++At;
				}
			}

			// Skips whitespace before looking, so callers need not do it; on a mismatch At stays
			// just past the skipped space.
			bool Take(char Wanted)
			{
				SkipSpace();
				if (At < Text.size() && Text[At] == Wanted)
				{
					++At;
					return true;
				}
				return false;
			}

			// Matches at the exact cursor without skipping space; substr clips at the end of the
			// text, so a tail shorter than the word mismatches instead of throwing.
			bool TakeWord(std::string_view Word)
			{
				if (Text.substr(At, Word.size()) != Word)
				{
					return false;
				}
				At += Word.size();
				return true;
			}

			// Encodes one code point in 1 to 4 bytes chosen by its range; for example 0xE9 gives
			// 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
			static void AppendUtf8(uint32_t Code, std::string& Out)
			{
				if (Code < 0x80)
				{
					Out += char(Code);
				}
				else if (Code < 0x800)
				{
					Out += char(0xC0 | (Code >> 6));
					Out += char(0x80 | (Code & 0x3F));
				}
				else if (Code < 0x10000)
				{
					Out += char(0xE0 | (Code >> 12));
					Out += char(0x80 | ((Code >> 6) & 0x3F));
					Out += char(0x80 | (Code & 0x3F));
				}
				else
				{
					Out += char(0xF0 | (Code >> 18));
					Out += char(0x80 | ((Code >> 12) & 0x3F));
					Out += char(0x80 | ((Code >> 6) & 0x3F));
					Out += char(0x80 | (Code & 0x3F));
				}
			}

			// Reads four hex digits of either case, stopping at the first bad one with At on it;
			// the end of the text reads as 0 and fails.
			bool ParseHex4(uint32_t& Out)
			{
				Out = 0;
				for (int Digit = 0; Digit < 4; ++Digit, ++At)
				{
					const char C = At < Text.size() ? Text[At] : 0;
					const int Value = C >= '0' && C <= '9' ? C - '0' : C >= 'a' && C <= 'f' ? C - 'a' + 10 : C >= 'A' && C <= 'F' ? C - 'A' + 10 : -1;
					if (Value < 0)
					{
						return Fail("bad \\u escape");
					}
					Out = Out * 16 + uint32_t(Value);
				}
				return true;
			}

			bool ParseString(std::string& Out)
			{
				if (!Take('"'))
				{
					return Fail("expected a string");
				}
				Out.clear();
				// Other bytes are copied as they are, so UTF-8 already in the file passes through
				// unchanged; only escapes are translated.
				while (At < Text.size() && Text[At] != '"')
				{
					const char C = Text[At++];
					if ((unsigned char)C < 0x20)
					{
						return Fail("control character in a string");
					}
					if (C != '\\')
					{
						Out += C;
						continue;
					}
					const char Escape = At < Text.size() ? Text[At++] : 0;
					// Plain and Meant line up by position: the index of the escape letter in Plain
					// picks the character from Meant, so 'n' at index 5 gives a newline.
					static constexpr std::string_view Plain = "\"\\/bfnrt";
					static constexpr std::string_view Meant = "\"\\/\b\f\n\r\t";
					if (const size_t Index = Plain.find(Escape); Escape != 0 && Index != std::string_view::npos)
					{
						Out += Meant[Index];
						continue;
					}
					uint32_t Code = 0;
					if (Escape != 'u' || !ParseHex4(Code))
					{
						return Fail("bad escape in a string");
					}
					uint32_t Low = 0;
					if (Code >= 0xD800 && Code < 0xDC00 && TakeWord("\\u") && ParseHex4(Low) && Low >= 0xDC00 && Low < 0xE000)
					{
						Code = 0x10000 + ((Code - 0xD800) << 10) + (Low - 0xDC00);
					}
					else if (Code >= 0xD800 && Code < 0xE000)
					{
						Code = 0xFFFD;
					}
					AppendUtf8(Code, Out);
				}
				if (At >= Text.size())
				{
					return Fail("unterminated string");
				}
				++At;
				return true;
			}

			bool ParseValue(FJsonNode& Out, int Depth)
			{
				// The top value is depth 0 and each container adds one, so a value nested 65
				// levels down fails.
				if (Depth > MaxDepth)
				{
					return Fail("nested too deeply");
				}
				SkipSpace();
				const char C = At < Text.size() ? Text[At] : 0;
				if (C == '"')
				{
					Out.Kind = FJsonNode::EKind::String;
					return ParseString(Out.Text);
				}
				if (C == '{' || C == '[')
				{
					return ParseContainer(Out, Depth, C == '{');
				}
				if (TakeWord("true") || TakeWord("false"))
				{
					Out.Kind = FJsonNode::EKind::Bool;
					// Both words share this branch; the character read before matching tells which
					// one it was.
					Out.bValue = C == 't';
					return true;
				}
				if (TakeWord("null"))
				{
					Out.Kind = FJsonNode::EKind::Null;
					return true;
				}
				// Any run of sign, digit, dot and exponent characters is taken as a number and
				// kept as text.
				const size_t Start = At;
				while (At < Text.size() && std::string_view("+-.0123456789eE").find(Text[At]) != std::string_view::npos)
				{
					++At;
				}
				if (At == Start)
				{
					return Fail("expected a value");
				}
				Out.Kind = FJsonNode::EKind::Number;
				Out.Text = std::string(Text.substr(Start, At - Start));
				return true;
			}

			bool ParseContainer(FJsonNode& Out, int Depth, bool bObject)
			{
				// Steps over the '{' or '[' that ParseValue saw; a closing bracket right after it
				// gives an empty container.
				++At;
				Out.Kind = bObject ? FJsonNode::EKind::Object : FJsonNode::EKind::Array;
				const char Close = bObject ? '}' : ']';
				if (Take(Close))
				{
					return true;
				}
				do
				{
					FJsonNode* Value = nullptr;
					if (bObject)
					{
						std::string Name;
						if (!ParseString(Name) || !Take(':'))
						{
							// A failed ParseString has already set Error, so only a missing ':'
							// needs a message here.
							return Error.empty() ? Fail("expected ':'") : false;
						}
						Out.Members.push_back({std::move(Name), FJsonNode()});
						// The pointer is taken after push_back and used before the next one,
						// because growing the vector would move the member.
						Value = &Out.Members.back().Value;
					}
					else
					{
						Value = &Out.Items.emplace_back();
					}
					if (!ParseValue(*Value, Depth + 1))
					{
						return false;
					}
				} while (Take(','));
				// After the last comma-separated item the closing bracket must follow; for example
				// "[1 2]" fails with "expected ',' or ']'".
				return Take(Close) || Fail(std::string("expected ',' or '") + Close + "'");
			}

			std::string_view Text;
			size_t At = 0;
			std::string Error;
		};
	} // namespace

	// Scans members in file order and returns the first match, so among duplicate names the
	// earlier one wins; a non-object has no members and gives null.
	const FJsonNode* FJsonNode::Find(std::string_view Name) const
	{
		for (const FJsonMember& Member : Members)
		{
			// The engine keeps fields in a map keyed by FString, which ignores case.
			if (SameName(Member.Name, Name))
			{
				return &Member.Value;
			}
		}
		return nullptr;
	}

	bool SameName(std::string_view A, std::string_view B)
	{
		// Lengths must agree first; bytes go through unsigned char because std::tolower needs
		// non-negative values.
		return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) { return std::tolower((unsigned char)X) == std::tolower((unsigned char)Y); });
	}

	bool ParseJson(std::string_view Text, FJsonNode& Out, std::string& OutError)
	{
		// Out is cleared first, so nothing from an earlier tree survives; after a failure it holds
		// whatever was read before the error.
		Out = FJsonNode();
		return FParser(Text).ParseDocument(Out, OutError);
	}
} // namespace StandInDescriptorJson
