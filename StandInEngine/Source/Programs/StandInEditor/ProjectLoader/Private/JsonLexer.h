#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The JSON layer of the Assets.json reader; descriptors (.uproject, .uplugin) have a reader of their
// own (StandInDescriptorJson, in the Projects module), and StandInEngine/README.md says why.
namespace StandInAssetsJson::Json
{
	enum class ETokenKind : unsigned char
	{
		ObjectStart,
		ObjectEnd,
		ArrayStart,
		ArrayEnd,
		Colon,
		Comma,
		String,
		Number,
		True,
		False,
		Null,
		End,
		Unexpected, // a byte no token starts with; the caller knows what it expected there
	};

	struct FToken
	{
		ETokenKind Kind = ETokenKind::End;
		size_t Offset = 0;        // first byte of the token
		std::string_view Raw;     // String: the bytes between the quotes; Number: its text
		bool bHasEscapes = false; // String only
	};

	struct FSyntaxError
	{
		size_t Offset = 0;
		std::string Message;
	};

	// Splits JSON text into tokens. Strings are checked in full (escapes, surrogate pairs, UTF-8,
	// control characters) and numbers against the RFC 8259 grammar, but neither is converted here.
	class FLexer
	{
	public:
		explicit FLexer(std::string_view InText)
		    : Text(InText)
		{
		}

		// False only for a token that starts well and then breaks ("tru", "01", a bad escape).
		bool Next(FToken& OutToken, FSyntaxError& OutError);

		size_t GetOffset() const { return Offset; }

		void Seek(size_t InOffset) { Offset = InOffset; }

	private:
		bool LexString(FToken& OutToken, FSyntaxError& OutError);
		bool LexNumber(FToken& OutToken, FSyntaxError& OutError);
		bool LexLiteral(FToken& OutToken, FSyntaxError& OutError);
		bool Fail(size_t At, std::string Message, FSyntaxError& OutError);

		std::string_view Text;
		size_t Offset = 0;
	};

	// The decoded value of a string token; Scratch holds it only when the token had escapes.
	std::string_view GetStringValue(const FToken& Token, std::string& Scratch);

	// How a token reads in "expected X, found Y".
	std::string DescribeToken(std::string_view Text, const FToken& Token);

	// 1-based; columns count characters rather than bytes so they match what an editor shows.
	void GetLineAndColumn(std::string_view Text, size_t Offset, size_t& OutLine, size_t& OutColumn);

	// Text safe to put inside quotes on a single message line: quotes, backslashes and control
	// characters are escaped, and very long text is cut.
	std::string EscapeForMessage(std::string_view Text);
} // namespace StandInAssetsJson::Json
