/*
 * Checks that text holds exactly one well-formed JSON value followed only by whitespace, without
 * building a tree. ValidateJson pulls tokens from an FLexer and drives an EExpect state machine
 * over a stack of open containers, reusing each container's storage from one nesting level to the
 * next. Each open object's FKeySet rejects a repeated key. While it runs, it counts objects at
 * each nesting depth into FJsonShape and refuses nesting beyond MaxNestingDepth. A failure gives a
 * byte offset and a message.
 */
#include "JsonValidator.h"

#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

namespace StandInAssetsJson::Json
{
	namespace
	{
		// Keys of one open object. Records hold a dozen keys, so a scan beats hashing until an
		// object grows large enough that scanning would turn quadratic.
		class FKeySet
		{
		public:
			// Called each time a container slot is reused. clear keeps the vector's capacity, so a
			// slot that is used again does not allocate for its key list.
			void Clear()
			{
				FewKeys.clear();
				ManyKeys.clear();
				DecodedKeys.clear();
				bUsesHash = false;
			}

			// False when the object already holds the token's key.
			bool Insert(const FToken& KeyToken, std::string& Scratch)
			{
				// Key points into either the source text or Scratch, and Scratch is overwritten by
				// the next decoded key, so decoded keys are copied into the deque.
				std::string_view Key = GetStringValue(KeyToken, Scratch);
				if (KeyToken.bHasEscapes)
				{
					// Unescaped keys are views into the text; decoded ones need a home that does not move.
					Key = DecodedKeys.emplace_back(Key);
				}
				// Once the set has switched to hashing, FewKeys stays empty and only the hash set
				// is used.
				if (bUsesHash)
				{
					return ManyKeys.insert(Key).second;
				}
				for (const std::string_view Existing : FewKeys)
				{
					if (Existing == Key)
					{
						return false;
					}
				}
				FewKeys.push_back(Key);
				// The 17th distinct key moves all the keys into the hash set. After that each
				// insert costs one hash lookup instead of a scan.
				if (FewKeys.size() > MaxScannedKeys)
				{
					ManyKeys.insert(FewKeys.begin(), FewKeys.end());
					FewKeys.clear();
					bUsesHash = true;
				}
				return true;
			}

		private:
			static constexpr size_t MaxScannedKeys = 16;
			std::vector<std::string_view> FewKeys;
			std::unordered_set<std::string_view> ManyKeys;
			std::deque<std::string> DecodedKeys;
			bool bUsesHash = false;
		};

		// bIsObject decides whether a finished child value is followed by the object states or the
		// array states.
		struct FOpenContainer
		{
			bool bIsObject = false;
			FKeySet Keys;
		};

		// What the next token may be. A close is allowed right after an opener but not after a
		// comma, so a trailing comma fails: "[1,]" reports "expected a value, found ']'".
		enum class EExpect
		{
			Value,
			ValueOrArrayEnd,
			CommaOrArrayEnd,
			KeyOrObjectEnd,
			Key,
			Colon,
			CommaOrObjectEnd,
		};

		const char* DescribeExpectation(EExpect Expect)
		{
			switch (Expect)
			{
			case EExpect::Value:
				return "expected a value";
			case EExpect::ValueOrArrayEnd:
				return "expected a value or ']'";
			case EExpect::CommaOrArrayEnd:
				return "expected ',' or ']' after an array element";
			case EExpect::KeyOrObjectEnd:
				return "expected a string key or '}'";
			case EExpect::Key:
				return "expected a string key after ','";
			case EExpect::Colon:
				return "expected ':' after an object key";
			case EExpect::CommaOrObjectEnd:
				return "expected ',' or '}' after an object member";
			}
			return "unexpected token";
		}

		// The tokens that finish a value on their own, without opening a container.
		bool IsScalar(ETokenKind Kind)
		{
			return Kind == ETokenKind::String || Kind == ETokenKind::Number || Kind == ETokenKind::True || Kind == ETokenKind::False || Kind == ETokenKind::Null;
		}
	} // namespace

	// OutShape is reset first and then counted as the text is read, so after a failure it holds
	// partial counts.
	bool ValidateJson(std::string_view Text, FSyntaxError& OutError, FJsonShape& OutShape)
	{
		OutShape = FJsonShape();
		FLexer Lexer(Text);
		// Containers are kept after they close so their key sets' storage is reused. A deque, because a
		// key set holds views into itself and must never be relocated as deeper levels are added.
		std::deque<FOpenContainer> Containers;
		// The number of containers open right now; Containers[Depth - 1] is the innermost one.
		size_t Depth = 0;
		EExpect Expect = EExpect::Value;
		FToken Token;
		std::string Scratch;

		const auto Fail = [&](size_t At, std::string Message)
		{
			OutError.Offset = At;
			OutError.Message = std::move(Message);
			return false;
		};
		// Points at the offending token, so the position reported is where it starts.
		const auto FailExpected = [&]() { return Fail(Token.Offset, std::string(DescribeExpectation(Expect)) + ", found " + DescribeToken(Text, Token)); };
		// Where to go once a value, scalar or container, is complete.
		const auto AfterValue = [&]()
		{
			// A finished value at depth 0 is the top-level value, so the main loop ends there.
			if (Depth == 0)
			{
				return false;
			}
			Expect = Containers[Depth - 1].bIsObject ? EExpect::CommaOrObjectEnd : EExpect::CommaOrArrayEnd;
			return true;
		};

		for (;;)
		{
			// Lexer errors already carry an offset and a message, so they are passed up unchanged.
			if (!Lexer.Next(Token, OutError))
			{
				return false;
			}

			switch (Expect)
			{
			case EExpect::Value:
			case EExpect::ValueOrArrayEnd:
				// Accepts the empty array "[]" directly after its opener.
				if (Expect == EExpect::ValueOrArrayEnd && Token.Kind == ETokenKind::ArrayEnd)
				{
					--Depth;
					break;
				}
				if (Token.Kind == ETokenKind::ObjectStart || Token.Kind == ETokenKind::ArrayStart)
				{
					// The check comes before the push, so at most MaxNestingDepth containers are
					// ever open at once.
					if (Depth >= MaxNestingDepth)
					{
						return Fail(Token.Offset, "nesting deeper than " + std::to_string(MaxNestingDepth) + " levels");
					}
					// A slot is added only the first time this depth is reached. Deeper slots stay
					// in place after they close, so their key sets can be used again.
					if (Containers.size() <= Depth)
					{
						Containers.emplace_back();
					}
					FOpenContainer& Container = Containers[Depth];
					Container.bIsObject = Token.Kind == ETokenKind::ObjectStart;
					// Only objects are counted, under the depth of their own level, so a top-level
					// object counts at index 0.
					OutShape.ObjectCountByDepth[Depth] += Container.bIsObject ? 1 : 0;
					Container.Keys.Clear();
					++Depth;
					Expect = Container.bIsObject ? EExpect::KeyOrObjectEnd : EExpect::ValueOrArrayEnd;
					continue;
				}
				// Punctuation, Unexpected and End all fail here, so a truncated "[1," reports
				// "expected a value, found the end of the file".
				if (!IsScalar(Token.Kind))
				{
					return FailExpected();
				}
				break;

			case EExpect::CommaOrArrayEnd:
				if (Token.Kind == ETokenKind::Comma)
				{
					Expect = EExpect::Value;
					continue;
				}
				if (Token.Kind != ETokenKind::ArrayEnd)
				{
					return FailExpected();
				}
				--Depth;
				break;

			case EExpect::KeyOrObjectEnd:
			case EExpect::Key:
				if (Expect == EExpect::KeyOrObjectEnd && Token.Kind == ETokenKind::ObjectEnd)
				{
					--Depth;
					break;
				}
				if (Token.Kind != ETokenKind::String)
				{
					return FailExpected();
				}
				// The key states are entered only inside an object, so Depth is at least 1 and the
				// key goes to the innermost object's set.
				if (!Containers[Depth - 1].Keys.Insert(Token, Scratch))
				{
					return Fail(Token.Offset, "duplicate key \"" + EscapeForMessage(GetStringValue(Token, Scratch)) + "\" in an object");
				}
				Expect = EExpect::Colon;
				continue;

			case EExpect::Colon:
				if (Token.Kind != ETokenKind::Colon)
				{
					return FailExpected();
				}
				Expect = EExpect::Value;
				continue;

			case EExpect::CommaOrObjectEnd:
				if (Token.Kind == ETokenKind::Comma)
				{
					Expect = EExpect::Key;
					continue;
				}
				if (Token.Kind != ETokenKind::ObjectEnd)
				{
					return FailExpected();
				}
				// Closing a container finishes a value in its parent, so control falls through to
				// AfterValue.
				--Depth;
				break;
			}

			// A value has just been completed.
			if (!AfterValue())
			{
				// Reached only once the top-level value is complete.
				break;
			}
		}

		// Only whitespace may follow the top-level value, so "{} {}" fails on the second '{'.
		if (!Lexer.Next(Token, OutError))
		{
			return false;
		}
		if (Token.Kind != ETokenKind::End)
		{
			return Fail(Token.Offset, "expected the end of the file after the top-level value, found " + DescribeToken(Text, Token));
		}
		return true;
	}
} // namespace StandInAssetsJson::Json
