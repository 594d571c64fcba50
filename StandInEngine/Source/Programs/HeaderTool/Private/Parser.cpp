/*
 * Turns one header's text into a FHeaderModel of its reflected classes, or throws FHeaderToolError
 * at the first construct it cannot handle. ParseHeader first works out where the header sits in
 * its module folder, then tokenizes it and runs a single FParser over the tokens. FParser walks
 * the file scope counting braces and hands each UCLASS to ParseClass. ParseClass reads the
 * specifiers and the class head, then the body, where UFUNCTION and UPROPERTY members become
 * models and every other member is skipped. Once the whole file is read, CheckIncludes checks
 * where the generated header is included.
 */
#include "Parser.h"

#include "Diagnostics.h"
#include "DocComment.h"
#include "Lexer.h"
#include "Specifiers.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

namespace HeaderTool
{
	namespace
	{
		// The tool's full set of reflection macros: when one of them appears anywhere the parser
		// does not expect it, it is an error.
		const char* const ReflectionMacros[] = {"UCLASS",
		                                        "USTRUCT",
		                                        "UENUM",
		                                        "UINTERFACE",
		                                        "UDELEGATE",
		                                        "UFUNCTION",
		                                        "UPROPERTY",
		                                        "UPARAM",
		                                        "UMETA",
		                                        "GENERATED_BODY",
		                                        "GENERATED_UCLASS_BODY",
		                                        "GENERATED_USTRUCT_BODY",
		                                        "GENERATED_UINTERFACE_BODY",
		                                        "GENERATED_IINTERFACE_BODY"};

		bool IsReflectionMacro(const FToken& Token)
		{
			// Only identifier tokens can match, so a string literal whose text is "UCLASS" is not
			// taken for the macro.
			return Token.IsIdentifier() && std::any_of(std::begin(ReflectionMacros), std::end(ReflectionMacros), [&](const char* Macro) { return Token.Text == Macro; });
		}

		// Dynamic delegates are reflected by the engine's tool; this one cannot, so it must not pass them.
		bool IsDynamicDelegate(const FToken& Token)
		{
			// The 16 is the length of "DECLARE_DYNAMIC_". A shorter text compares unequal, so
			// DECLARE_DYNAMIC_MULTICAST_DELEGATE matches and DECLARE_DELEGATE does not.
			return Token.IsIdentifier() && Token.Text.compare(0, 16, "DECLARE_DYNAMIC_") == 0;
		}

		bool IsApiMacro(const FToken& Token)
		{
			const std::string& Text = Token.Text;
			// Needs at least one character before "_API", so a bare "_API" is not treated as an
			// export macro, while "MYMODULE_API" is.
			return Token.IsIdentifier() && Text.size() > 4 && Text.compare(Text.size() - 4, 4, "_API") == 0;
		}

		bool IsWord(const FToken& Token)
		{
			return Token.Kind == ETokenKind::Identifier || Token.Kind == ETokenKind::Number;
		}

		// Tokens as source text: a space only where two words would otherwise run together.
		std::string Join(const std::vector<const FToken*>& Tokens)
		{
			std::string Text;
			for (size_t Index = 0; Index < Tokens.size(); ++Index)
			{
				// Only two words in a row get a space: "unsigned","int" gives "unsigned int",
				// "-","1" gives "-1", and "TArray","<","int32",">" gives "TArray<int32>".
				if (Index > 0 && IsWord(*Tokens[Index - 1]) && IsWord(*Tokens[Index]))
				{
					Text += ' ';
				}
				// The lexer strips the quotes from string literals, so they are put back here to
				// reproduce the source text.
				Text += Tokens[Index]->Kind == ETokenKind::String ? "\"" + Tokens[Index]->Text + "\"" : Tokens[Index]->Text;
			}
			return Text;
		}

		std::string Describe(const FToken& Token)
		{
			if (Token.Kind == ETokenKind::String)
			{
				return "\"" + Token.Text + "\"";
			}
			// Only EndToken has empty text at this point, because string tokens, whose text may be
			// empty, are handled above.
			return Token.Text.empty() ? "the end of the file" : "'" + Token.Text + "'";
		}

		bool IsConditionalDirective(const std::string& Name)
		{
			// ParseClass uses this to reject any of these directives that fall inside a reflected
			// class body.
			return Name == "if" || Name == "ifdef" || Name == "ifndef" || Name == "elif" || Name == "else" || Name == "endif";
		}

		bool EqualsIgnoreCase(const std::string& A, const char* B)
		{
			const std::string Other(B);
			// Compares byte by byte after tolower, so "Meta" and "META" both equal "meta".
			return A.size() == Other.size() &&
			       std::equal(A.begin(), A.end(), Other.begin(), [](char X, char Y) { return std::tolower((unsigned char)X) == std::tolower((unsigned char)Y); });
		}

		// A one-pass recursive-descent parser. Pos is its only cursor and only moves forward. It
		// keeps references to the token stream, the file name and the header model, and it hands
		// out pointers into Stream.Tokens, so all three must outlive it.
		class FParser
		{
		public:
			FParser(const FTokenStream& InStream, const std::string& InFile, FHeaderModel& InHeader)
			    : Stream(InStream)
			    , File(InFile)
			    , Header(InHeader)
			{
				// Peek returns EndToken for any position past the last token. Giving it the
				// stream's last line makes end-of-file errors point there.
				EndToken.Line = Stream.LastLine;
			}

			void ParseFile()
			{
				// Counts only file-scope braces, which is enough to reject a UCLASS inside a
				// namespace or type. Braces inside a UCLASS are consumed by ParseClass and never
				// reach this count.
				int Depth = 0;
				while (!AtEnd())
				{
					const FToken& Token = Peek();
					if (Token.Is("UCLASS"))
					{
						if (Depth != 0)
						{
							Fail(Token, "UCLASS inside a namespace or another type is not supported");
						}
						// ParseClass consumes everything from UCLASS through the ';' after the
						// body, so the loop continues without the Next below.
						ParseClass();
						continue;
					}
					if (Token.Is("USTRUCT") || Token.Is("UENUM") || Token.Is("UINTERFACE") || Token.Is("UDELEGATE"))
					{
						Fail(Token, Token.Text + " is not supported by the stand-in's header tool");
					}
					// Checked after the specific cases above, so this catches the rest, such as
					// UFUNCTION, UPROPERTY or GENERATED_BODY at file scope.
					if (IsReflectionMacro(Token))
					{
						Fail(Token, Token.Text + " outside a UCLASS");
					}
					if (IsDynamicDelegate(Token))
					{
						Fail(Token, Token.Text + ": dynamic delegates are not supported by the stand-in's header tool");
					}
					if (Token.Is("{"))
					{
						++Depth;
					}
					else if (Token.Is("}"))
					{
						if (Depth == 0)
						{
							Fail(Token, "'}' without a matching '{'");
						}
						--Depth;
					}
					// Any other token at file scope is skipped without being interpreted.
					Next();
				}
				if (Depth != 0)
				{
					Fail(EndToken, "a '{' is never closed");
				}
				// Runs last, because the check needs every class line and every include directive.
				CheckIncludes();
			}

		private:
			bool AtEnd() const { return Pos >= Stream.Tokens.size(); }
			const FToken& Peek(size_t Offset = 0) const { return Pos + Offset < Stream.Tokens.size() ? Stream.Tokens[Pos + Offset] : EndToken; }
			// Never moves past the end: once there it keeps returning EndToken. Loops built on
			// Next therefore need an AtEnd check or a terminator test to stop.
			const FToken& Next()
			{
				const FToken& Token = Peek();
				if (!AtEnd())
				{
					++Pos;
				}
				return Token;
			}

			// Callers rely on [[noreturn]]; ParseValue, for instance, ends in Fail without a
			// return statement.
			[[noreturn]] void Fail(const FToken& At, const std::string& Message) const { throw FHeaderToolError(File, At.Line, Message); }

			const FToken& Expect(const char* Text, const std::string& Where)
			{
				const FToken& Token = Next();
				if (!Token.Is(Text))
				{
					// For example, Expect("{", "to open the body of UFoo") on a ';' reports
					// "expected '{' to open the body of UFoo, found ';'".
					Fail(Token, std::string("expected '") + Text + "' " + Where + ", found " + Describe(Token));
				}
				return Token;
			}

			const FToken& ExpectIdentifier(const std::string& What)
			{
				const FToken& Token = Next();
				if (!Token.IsIdentifier())
				{
					Fail(Token, "expected " + What + ", found " + Describe(Token));
				}
				return Token;
			}

			// Name [= Value] entries up to the closing parenthesis; meta=(...) entries go apart.
			FSpecifierList ParseSpecifierList(const std::string& Macro)
			{
				// Example: (EditAnywhere, Category="Stats", meta=(ClampMin=0)) gives Specifiers
				// EditAnywhere with no value and Category with value Stats, plus MetaData ClampMin
				// with value 0.
				Expect("(", "after " + Macro);
				FSpecifierList List;
				// "()" gives an empty list. A trailing comma such as "(A,)" fails, because every
				// ',' must be followed by an identifier.
				if (Peek().Is(")"))
				{
					Next();
					return List;
				}
				while (true)
				{
					const FToken& NameToken = Next();
					if (!NameToken.IsIdentifier())
					{
						Fail(NameToken, "expected a specifier in " + Macro + "(...), found " + Describe(NameToken));
					}
					// meta may be written in any case but must be followed by "=(...)". Its
					// entries go to List.MetaData, not to Specifiers.
					const bool bIsMeta = EqualsIgnoreCase(NameToken.Text, "meta");
					if (bIsMeta)
					{
						if (!Peek().Is("="))
						{
							Fail(NameToken, "meta needs a list: meta=(Key=\"Value\", ...)");
						}
						Next();
						ParseMetaDataList(List.MetaData);
					}
					else
					{
						// A bare name like EditAnywhere keeps an empty optional, which is not the
						// same as Name="" with an empty string value.
						FSpecifier Specifier{NameToken.Text, std::nullopt, NameToken.Line};
						if (Peek().Is("="))
						{
							Next();
							Specifier.Value = ParseValue("the specifier " + NameToken.Text);
						}
						List.Specifiers.push_back(Specifier);
					}
					const FToken& Separator = Next();
					if (Separator.Is(")"))
					{
						return List;
					}
					if (!Separator.Is(","))
					{
						Fail(Separator, "expected ',' or ')' in " + Macro + "(...), found " + Describe(Separator));
					}
				}
			}

			// Same grammar as the specifier list, but each Key[=Value] entry is appended to Out.
			// The keys must be identifiers.
			void ParseMetaDataList(std::vector<FSpecifier>& Out)
			{
				Expect("(", "after meta=");
				if (Peek().Is(")"))
				{
					Next();
					return;
				}
				while (true)
				{
					const FToken& Key = Next();
					if (!Key.IsIdentifier())
					{
						Fail(Key, "expected a metadata key in meta=(...), found " + Describe(Key));
					}
					FSpecifier Entry{Key.Text, std::nullopt, Key.Line};
					if (Peek().Is("="))
					{
						Next();
						Entry.Value = ParseValue("the metadata key " + Key.Text);
					}
					Out.push_back(Entry);
					const FToken& Separator = Next();
					if (Separator.Is(")"))
					{
						return;
					}
					if (!Separator.Is(","))
					{
						Fail(Separator, "expected ',' or ')' in meta=(...), found " + Describe(Separator));
					}
				}
			}

			std::string ParseValue(const std::string& What)
			{
				// Accepts a single string, identifier or number token. For example, "A::B" yields
				// A and then fails at "::" as a separator, and "+5" fails here.
				const FToken& Token = Next();
				if (Token.Kind == ETokenKind::String || Token.Kind == ETokenKind::Identifier || Token.Kind == ETokenKind::Number)
				{
					return Token.Text;
				}
				// A minus sign is joined to the number after it, so "-","5" gives "-5".
				if (Token.Is("-") && Peek().Kind == ETokenKind::Number)
				{
					return "-" + Next().Text;
				}
				Fail(Token, "expected a value for " + What + ", found " + Describe(Token));
			}

			// std::map::emplace leaves a key that is already present unchanged. Keys placed before
			// this call keep their values, which is why it runs after the Apply*Specifiers calls.
			void AddStandardMetaData(FMetaData& MetaData, const std::optional<FDocComment>& Doc) const
			{
				if (Doc)
				{
					const std::string ToolTip = ToolTipFromComment(Doc->Text);
					// Comment is added only alongside a non-empty ToolTip, so a doc comment whose
					// tooltip comes out empty adds neither key.
					if (!ToolTip.empty())
					{
						// A ToolTip given in meta=(...) wins over the comment.
						MetaData.emplace("ToolTip", ToolTip);
						MetaData.emplace("Comment", CommentAsWritten(*Doc));
					}
				}
				// Every class, function and property gets this key, whether or not it has a doc
				// comment.
				MetaData.emplace("ModuleRelativePath", Header.ModuleRelativePath);
			}

			// Accepts UCLASS(...) class [X_API] UName [final] : public UBase { ... }; and nothing
			// looser. The UCLASS token's Doc supplies the class's doc comment.
			void ParseClass()
			{
				const FToken& Macro = Next();
				FClassModel Class;
				Class.Line = Macro.Line;
				const FSpecifierList Specifiers = ParseSpecifierList("UCLASS");

				const FToken& Keyword = Next();
				if (Keyword.Is("struct"))
				{
					Fail(Keyword, "UCLASS declares a class; use 'class', not 'struct'");
				}
				if (!Keyword.Is("class"))
				{
					Fail(Keyword, "expected 'class' after UCLASS(...), found " + Describe(Keyword));
				}
				if (IsApiMacro(Peek()))
				{
					Class.Api = Next().Text;
				}
				const FToken& Name = ExpectIdentifier("the class name");
				Class.Name = Name.Text;
				// Requires at least two characters and a U or A prefix, so ShortName always has
				// something left. "UFoo" gives the class object name "Foo", and "U" alone is
				// rejected.
				if (Class.Name.size() < 2 || (Class.Name[0] != 'U' && Class.Name[0] != 'A'))
				{
					Fail(Name, "the reflected class '" + Class.Name + "' must be named with the U prefix (A for actors)");
				}
				if (Peek().Is("final"))
				{
					Next();
				}
				if (!Peek().Is(":"))
				{
					Fail(Peek(), "class " + Class.Name + " must derive from a UObject class");
				}
				Next();
				if (Peek().Is("protected") || Peek().Is("private") || Peek().Is("virtual"))
				{
					Fail(Peek(), "class " + Class.Name + " must derive with plain 'public' inheritance");
				}
				if (!Peek().Is("public"))
				{
					// The message suggests the identifier found after ':', or "UBase" when there
					// is none. For example, "class UFoo : UBar" suggests 'public UBar'.
					Fail(Peek(), "class " + Class.Name + " must name its base as 'public " + std::string(Peek().IsIdentifier() ? Peek().Text : "UBase") + "'");
				}
				Next();
				Class.SuperName = ExpectIdentifier("the base class of " + Class.Name).Text;
				// The base must be one identifier followed by '{'. These cases get specific
				// messages; any other token fails in the Expect below.
				if (Peek().Is("::") || Peek().Is("<"))
				{
					Fail(Peek(), "the base class of " + Class.Name + " must be a plain class name; qualified and template bases are not supported");
				}
				if (Peek().Is(","))
				{
					Fail(Peek(), "class " + Class.Name + " has more than one base; interfaces are not supported by the header tool");
				}
				// Kept so the conditional-directive check further down can tell which directive
				// lines fall inside the body.
				const int BodyStartLine = Expect("{", "to open the body of " + Class.Name).Line;

				// These defaults are set before ApplyClassSpecifiers runs. CLASS_RequiredAPI is
				// added only when an export macro was given.
				Class.ClassFlags = {"CLASS_MatchedSerializers", "CLASS_Native"};
				if (!Class.Api.empty())
				{
					Class.ClassFlags.insert("CLASS_RequiredAPI");
				}
				Class.StaticClassFlags = {"CLASS_Intrinsic"};
				ApplyClassSpecifiers(Specifiers, Class, File);
				AddStandardMetaData(Class.MetaData, Macro.Doc);
				// Added after the standard metadata and, like it, without overwriting a key
				// already set.
				Class.MetaData.emplace("IncludePath", Header.IncludePath);

				const int BodyEndLine = ParseClassBody(Class);
				// The class body must end in "};": a missing ';' fails here.
				Expect(";", "after the body of " + Class.Name);

				// GeneratedBodyLine is only set by ParseClassBody when it meets GENERATED_BODY, so
				// 0 means none was found.
				if (Class.GeneratedBodyLine == 0)
				{
					Fail(Macro, "class " + Class.Name + " has no GENERATED_BODY()");
				}
				for (const FDirective& Directive : Stream.Directives)
				{
					if (IsConditionalDirective(Directive.Name) && Directive.Line > BodyStartLine && Directive.Line < BodyEndLine)
					{
						throw FHeaderToolError(File, Directive.Line, "#" + Directive.Name + " inside the reflected class " + Class.Name + " is not supported");
					}
				}
				// The class joins the header only after all of its checks have passed.
				Header.Classes.push_back(std::move(Class));
			}

			// Returns the line of the closing brace.
			int ParseClassBody(FClassModel& Class)
			{
				// What follows GENERATED_BODY() is private, as after the engine's.
				EAccess Access = EAccess::Private;
				// Each branch consumes at least one token. A '}' is handled before
				// ParseOtherMember, so SkipDeclaration never starts on the class's own closing
				// brace.
				while (true)
				{
					const FToken& Token = Peek();
					// At the end Peek returns EndToken, so this error points at the last line.
					if (AtEnd())
					{
						Fail(Token, "the body of " + Class.Name + " is never closed");
					}
					if (Token.Is("}"))
					{
						return Next().Line;
					}
					// An access keyword counts only when ':' follows it; otherwise the tokens fall
					// to ParseOtherMember.
					if ((Token.Is("public") || Token.Is("protected") || Token.Is("private")) && Peek(1).Is(":"))
					{
						Access = Token.Is("public") ? EAccess::Public : Token.Is("protected") ? EAccess::Protected : EAccess::Private;
						Next();
						Next();
					}
					else if (Token.Is("GENERATED_BODY"))
					{
						if (Class.GeneratedBodyLine != 0)
						{
							Fail(Token, "class " + Class.Name + " has a second GENERATED_BODY()");
						}
						// The line recorded is that of the GENERATED_BODY token itself. The ';'
						// after "()" is optional.
						Class.GeneratedBodyLine = Next().Line;
						Expect("(", "after GENERATED_BODY");
						Expect(")", "after GENERATED_BODY(");
						if (Peek().Is(";"))
						{
							Next();
						}
						// Members after GENERATED_BODY() are private until the next access
						// specifier, as the comment above states.
						Access = EAccess::Private;
					}
					else if (Token.Is("UFUNCTION"))
					{
						ParseFunction(Access, Class);
					}
					else if (Token.Is("UPROPERTY"))
					{
						ParseProperty(Access, Class);
					}
					else if (Token.Is("GENERATED_UCLASS_BODY") || Token.Is("GENERATED_USTRUCT_BODY") || Token.Is("GENERATED_UINTERFACE_BODY") ||
					         Token.Is("GENERATED_IINTERFACE_BODY"))
					{
						Fail(Token, Token.Text + " is not supported; use GENERATED_BODY()");
					}
					else if (IsReflectionMacro(Token))
					{
						Fail(Token, Token.Text + " inside the class " + Class.Name + " is not supported");
					}
					else
					{
						ParseOtherMember(Class);
					}
				}
			}

			// Skips a member the tool does not reflect, noting the constructors and destructor
			// GENERATED_BODY must not declare a second time.
			void ParseOtherMember(FClassModel& Class)
			{
				// Looks ahead with its own index At and leaves Pos alone, so SkipDeclaration still
				// starts at the first token of the member.
				size_t At = Pos;
				auto Token = [&](size_t Index) -> const FToken& { return Index < Stream.Tokens.size() ? Stream.Tokens[Index] : EndToken; };
				// Leading keywords and export macros are stepped over, so "virtual ~UFoo()" and
				// "MYMODULE_API UFoo()" are still recognised.
				while (Token(At).Is("virtual") || Token(At).Is("explicit") || Token(At).Is("inline") || Token(At).Is("constexpr") || Token(At).Is("FORCEINLINE") ||
				       IsApiMacro(Token(At)))
				{
					++At;
				}
				if (Token(At).Is("~") && Token(At + 1).Is(Class.Name.c_str()) && Token(At + 2).Is("("))
				{
					Class.bDeclaresDestructor = true;
				}
				else if (Token(At).Is(Class.Name.c_str()) && Token(At + 1).Is("("))
				{
					// Only "UFoo()" and "UFoo(void)" count. "UFoo(int32 X = 0)" does not, even
					// though it can be called without arguments.
					const bool bNoParameters = Token(At + 2).Is(")") || (Token(At + 2).Is("void") && Token(At + 3).Is(")"));
					if (bNoParameters)
					{
						Class.bDeclaresDefaultConstructor = true;
					}
					// Scans the parameters up to the first ')', so a declaration like
					// UFoo(FVTableHelper& Helper) fails.
					for (size_t Index = At + 2; Index < Stream.Tokens.size() && !Token(Index).Is(")"); ++Index)
					{
						if (Token(Index).Is("FVTableHelper"))
						{
							Fail(Token(Index), "GENERATED_BODY() already declares the FVTableHelper constructor of " + Class.Name);
						}
					}
				}
				SkipDeclaration(Class);
			}

			// Up to and including the ';' that ends the declaration, or the '}' of a body that ends it.
			void SkipDeclaration(const FClassModel& Class)
			{
				// A stack of open brackets. Each closing bracket must match the top entry, or the
				// body is reported as unbalanced.
				std::vector<char> Open;
				while (true)
				{
					if (AtEnd())
					{
						Fail(Peek(), "the body of " + Class.Name + " is never closed");
					}
					const FToken& Token = Peek();
					// A '}' at depth zero is the class's own closing brace. It is left unconsumed
					// so that ParseClassBody returns on it.
					if (Open.empty() && Token.Is("}"))
					{
						return;
					}
					if (Open.empty() && Token.Is(";"))
					{
						Next();
						return;
					}
					if (IsReflectionMacro(Token))
					{
						Fail(Token, Token.Text + " inside a nested type or a function body is not supported");
					}
					if (IsDynamicDelegate(Token))
					{
						Fail(Token, Token.Text + ": dynamic delegates are not supported by the stand-in's header tool");
					}
					if (Token.Is("(") || Token.Is("[") || Token.Is("{"))
					{
						Open.push_back(Token.Text[0]);
					}
					else if (Token.Is(")") || Token.Is("]") || Token.Is("}"))
					{
						const char Expected = Token.Is(")") ? '(' : Token.Is("]") ? '[' : '{';
						if (Open.empty() || Open.back() != Expected)
						{
							Fail(Token, "unbalanced " + Describe(Token) + " in the body of " + Class.Name);
						}
						Open.pop_back();
						// A member ends at the '}' that closes its outermost brace, with an
						// optional ';'. For "void F() {}", the pair "()" opens and closes, then
						// "{}" closes with '{' and ends the member. For "struct FInner { int A;
						// };", the inner ';' is at depth 1 and is ignored.
						if (Open.empty() && Expected == '{')
						{
							Next();
							if (Peek().Is(";"))
							{
								Next();
							}
							return;
						}
					}
					Next();
				}
			}

			// Tokens from an opening bracket to its match, the brackets excluded.
			std::vector<const FToken*> ReadBalanced(const char* Opening, const char* Closing, const std::string& Where)
			{
				// Only Opening and Closing are counted; other bracket kinds are kept as ordinary
				// tokens. "(a, (b))" returns a , ( b ). The pointers refer into Stream.Tokens.
				Expect(Opening, Where);
				std::vector<const FToken*> Inside;
				int Depth = 1;
				while (true)
				{
					if (AtEnd())
					{
						Fail(Peek(), std::string("'") + Opening + "' " + Where + " is never closed");
					}
					const FToken& Token = Next();
					if (IsReflectionMacro(Token))
					{
						Fail(Token, Token.Text + " inside a declaration is not supported");
					}
					// Nested brackets of the same kind raise the depth and are kept in Inside;
					// only the final Closing is left out.
					if (Token.Is(Opening))
					{
						++Depth;
					}
					else if (Token.Is(Closing) && --Depth == 0)
					{
						return Inside;
					}
					Inside.push_back(&Token);
				}
			}

			// Adds exactly one of the three flag names, chosen by the access level in force.
			static void AddAccessFlag(FFlags& Flags, EAccess Access, const char* Public, const char* Protected, const char* Private)
			{
				Flags.insert(Access == EAccess::Public ? Public : Access == EAccess::Protected ? Protected : Private);
			}

			// Accepts UFUNCTION(...) [virtual|inline|FORCEINLINE|X_API]... void Name([void])
			// [const|override|final|noexcept]... followed by ';' or a body with an optional ';'.
			void ParseFunction(EAccess Access, FClassModel& Class)
			{
				const FToken& Macro = Next();
				const FSpecifierList Specifiers = ParseSpecifierList("UFUNCTION");
				const FToken& First = Peek();
				FFunctionModel Function;
				Function.Line = First.Line;
				Function.Access = Access;

				while (Peek().Is("virtual") || Peek().Is("static") || Peek().Is("inline") || Peek().Is("FORCEINLINE") || IsApiMacro(Peek()))
				{
					const FToken& Keyword = Next();
					if (Keyword.Is("static"))
					{
						Fail(Keyword, "static UFUNCTIONs are not supported by the header tool");
					}
					Function.bVirtual = Function.bVirtual || Keyword.Is("virtual");
				}
				std::vector<const FToken*> Head;
				// Head gathers the return type and the name, stopping at '('. Hitting a token that
				// could end a declaration first means there is no call syntax.
				while (!Peek().Is("("))
				{
					if (AtEnd() || Peek().Is(";") || Peek().Is("{") || Peek().Is("}") || Peek().Is("=") || IsReflectionMacro(Peek()))
					{
						Fail(Peek(), "expected a function declaration after UFUNCTION(...), found " + Describe(Peek()));
					}
					Head.push_back(&Next());
				}
				if (Head.empty() || !Head.back()->IsIdentifier())
				{
					Fail(Peek(), "expected a function name before '('");
				}
				// The name is the last token before '('. "void Tick(" gives Name Tick and Head
				// [void].
				Function.Name = Head.back()->Text;
				Head.pop_back();
				// Catches "UFoo(" by name and "~UFoo(" by the '~' left at the end of Head once the
				// name is removed.
				if (Function.Name == Class.Name || (!Head.empty() && Head.back()->Is("~")))
				{
					Fail(First, "UFUNCTION cannot mark a constructor or destructor");
				}
				if (Head.empty())
				{
					Fail(First, "UFUNCTION '" + Function.Name + "' has no return type");
				}
				// Join rebuilds the return type from its tokens, so "const void" comes out as
				// written and fails. Only the exact text "void" passes.
				const std::string ReturnType = Join(Head);
				if (ReturnType != "void")
				{
					Fail(First, "cannot thunk '" + Function.Name + "': it returns '" + ReturnType + "', and the header tool handles UFUNCTIONs that return void");
				}
				const std::vector<const FToken*> Parameters = ReadBalanced("(", ")", "after " + Function.Name);
				if (!Parameters.empty() && !(Parameters.size() == 1 && Parameters[0]->Is("void")))
				{
					Fail(First, "cannot thunk '" + Function.Name + "': it takes parameters (" + Join(Parameters) + "), and the header tool handles UFUNCTIONs without parameters");
				}
				while (true)
				{
					const FToken& Token = Peek();
					if (Token.Is("const"))
					{
						Function.bConst = true;
						Next();
					}
					else if (Token.Is("override") || Token.Is("final"))
					{
						// override and final imply a virtual function, which keeps FUNC_Final off
						// the flags below.
						Function.bVirtual = true;
						Next();
					}
					else if (Token.Is("noexcept"))
					{
						Next();
					}
					else if (Token.Is("="))
					{
						Next();
						// Catches "= 0", "= delete" and "= default". The message shows the token
						// after '='.
						Fail(Token, "'" + Function.Name + "' = " + Peek().Text + " cannot be a UFUNCTION; it needs a native body to call");
					}
					else if (Token.Is(";"))
					{
						Next();
						break;
					}
					else if (Token.Is("{"))
					{
						// The body is checked for balance and reflection macros, and its tokens
						// are discarded.
						ReadBalanced("{", "}", "in the body of " + Function.Name);
						if (Peek().Is(";"))
						{
							Next();
						}
						break;
					}
					else
					{
						Fail(Token, "unexpected " + Describe(Token) + " in the declaration of " + Function.Name);
					}
				}
				// Checked only against functions already parsed in this class, so the second
				// declaration with a given name is the one reported.
				for (const FFunctionModel& Existing : Class.Functions)
				{
					if (Existing.Name == Function.Name)
					{
						Fail(First, "UFUNCTION '" + Function.Name + "' is overloaded; reflected functions need unique names");
					}
				}

				// A public "virtual void Tick() const" gets FUNC_Native, FUNC_Const and
				// FUNC_Public. A private "void Reset();" gets FUNC_Native, FUNC_Final and
				// FUNC_Private.
				Function.Flags = {"FUNC_Native"};
				if (!Function.bVirtual)
				{
					Function.Flags.insert("FUNC_Final");
				}
				if (Function.bConst)
				{
					Function.Flags.insert("FUNC_Const");
				}
				AddAccessFlag(Function.Flags, Access, "FUNC_Public", "FUNC_Protected", "FUNC_Private");
				ApplyFunctionSpecifiers(Specifiers, Function, File);
				// A doc comment between UFUNCTION(...) and the declaration is preferred over one
				// before the macro.
				AddStandardMetaData(Function.MetaData, First.Doc ? First.Doc : Macro.Doc);
				Class.Functions.push_back(std::move(Function));
			}

			void ParseProperty(EAccess Access, FClassModel& Class)
			{
				const FToken& Macro = Next();
				const FSpecifierList Specifiers = ParseSpecifierList("UPROPERTY");
				const FToken& First = Peek();
				FPropertyModel Property;
				Property.Line = First.Line;
				Property.Access = Access;

				// Only the first token is checked. "float const X;" passes here, then fails below
				// with the unsupported type "float const".
				for (const char* Keyword : {"static", "const", "mutable", "volatile", "constexpr", "inline"})
				{
					if (First.Is(Keyword))
					{
						Fail(First, std::string("a UPROPERTY cannot be ") + Keyword);
					}
				}
				std::vector<const FToken*> Head;
				// Head runs up to the first token that can follow a declarator, so it holds the
				// type followed by the name.
				while (!(Peek().Is("=") || Peek().Is("{") || Peek().Is(";") || Peek().Is(":") || Peek().Is("[") || Peek().Is(",") || Peek().Is("(")))
				{
					if (AtEnd() || Peek().Is("}") || IsReflectionMacro(Peek()))
					{
						Fail(Peek(), "expected a member variable after UPROPERTY(...), found " + Describe(Peek()));
					}
					Head.push_back(&Next());
				}
				// Needs at least a type and a name: "float;" gives a Head of one token and fails.
				if (Head.size() < 2 || !Head.back()->IsIdentifier())
				{
					Fail(First, "expected a type and a name after UPROPERTY(...)");
				}
				Property.Name = Head.back()->Text;
				Head.pop_back();
				Property.CppType = Join(Head);

				const FToken& Terminator = Peek();
				if (Terminator.Is("("))
				{
					Fail(Terminator, "'" + Property.Name + "' is a function; mark it with UFUNCTION");
				}
				if (Terminator.Is(":"))
				{
					Fail(Terminator, "the bitfield UPROPERTY '" + Property.Name + "' is not supported; declare it as bool");
				}
				if (Terminator.Is("["))
				{
					Fail(Terminator, "the fixed-size array UPROPERTY '" + Property.Name + "' is not supported");
				}
				if (Terminator.Is(","))
				{
					Fail(Terminator, "declare one member per UPROPERTY");
				}
				if (Terminator.Is("="))
				{
					Next();
					std::vector<const FToken*> Value;
					int Depth = 0;
					// Collects the tokens up to the ';' at depth zero, counting parentheses and
					// braces. "= (1.0f + 2.0f);" stores "(1.0f+2.0f)", because Join adds no spaces
					// around symbols.
					while (Depth > 0 || !Peek().Is(";"))
					{
						if (AtEnd() || (Depth == 0 && Peek().Is("}")) || IsReflectionMacro(Peek()))
						{
							Fail(Peek(), "expected ';' after the default value of " + Property.Name + ", found " + Describe(Peek()));
						}
						Depth += (Peek().Is("(") || Peek().Is("{")) ? 1 : (Peek().Is(")") || Peek().Is("}")) ? -1 : 0;
						Value.push_back(&Next());
					}
					if (Value.empty())
					{
						Fail(Terminator, "expected a default value after '=' for " + Property.Name);
					}
					Property.Default = Join(Value);
				}
				else if (Terminator.Is("{"))
				{
					// The brace form keeps its braces: "{1.5f}" is stored as "{1.5f}", unlike "=
					// 1.5f", which is stored as "1.5f".
					Property.Default = "{" + Join(ReadBalanced("{", "}", "after " + Property.Name)) + "}";
				}
				Expect(";", "after the UPROPERTY " + Property.Name);

				// Matched against the joined type text exactly, so "double" or "unsigned int"
				// fails here.
				if (Property.CppType == "float")
				{
					Property.Type = EPropertyType::Float;
				}
				else if (Property.CppType == "int32")
				{
					Property.Type = EPropertyType::Int32;
				}
				else if (Property.CppType == "bool")
				{
					Property.Type = EPropertyType::Bool;
				}
				else
				{
					Fail(First, "unsupported property type '" + Property.CppType + "' of '" + Property.Name + "'; the header tool handles float, int32 and bool");
				}
				AddAccessFlag(Property.Flags, Access, "CPF_NativeAccessSpecifierPublic", "CPF_NativeAccessSpecifierProtected", "CPF_NativeAccessSpecifierPrivate");
				ApplyPropertySpecifiers(Specifiers, Property, File);
				// As for functions, a doc comment right before the declaration wins over one
				// before UPROPERTY.
				AddStandardMetaData(Property.MetaData, First.Doc ? First.Doc : Macro.Doc);
				Class.Properties.push_back(std::move(Property));
			}

			void CheckIncludes() const
			{
				// A header without any UCLASS needs no generated include.
				if (Header.Classes.empty())
				{
					return;
				}
				// BaseName "Foo" requires the include argument "Foo.generated.h" exactly, so a
				// path such as "Sub/Foo.generated.h" does not count.
				const std::string Generated = Header.BaseName + ".generated.h";
				const FDirective* LastInclude = nullptr;
				const FDirective* GeneratedInclude = nullptr;
				for (const FDirective& Directive : Stream.Directives)
				{
					if (Directive.Name == "include")
					{
						LastInclude = &Directive;
						if (Directive.Argument == Generated)
						{
							GeneratedInclude = &Directive;
						}
					}
				}
				if (!GeneratedInclude)
				{
					throw FHeaderToolError(File, Header.Classes.front().Line, "a header with a UCLASS must include \"" + Generated + "\"");
				}
				// Compares pointers: after the loop, LastInclude is the last include in the
				// directive list, and the generated one must be that same entry.
				if (GeneratedInclude != LastInclude)
				{
					throw FHeaderToolError(File, LastInclude->Line, "\"" + Generated + "\" must be the last #include of the header");
				}
				for (const FClassModel& Class : Header.Classes)
				{
					// The generated include must come before the UCLASS line of every class in the
					// header.
					if (GeneratedInclude->Line > Class.Line)
					{
						throw FHeaderToolError(File, GeneratedInclude->Line, "\"" + Generated + "\" must be included before the UCLASS of " + Class.Name);
					}
				}
			}

			const FTokenStream& Stream;
			const std::string& File;
			FHeaderModel& Header;
			size_t Pos = 0;
			FToken EndToken;
		};

		// Example: with ModuleDir "Source/Mod" and Path "Source/Mod/Public/Sub/Foo.h",
		// ModuleRelativePath becomes "Public/Sub/Foo.h", IncludePath "Sub/Foo.h" and BaseName
		// "Foo".
		void LocateInModule(FHeaderModel& Header, const std::string& Path, const std::string& ModuleDir)
		{
			namespace fs = std::filesystem;
			const fs::path HeaderPath = fs::absolute(fs::path(Path)).lexically_normal();
			const fs::path Relative = HeaderPath.lexically_relative(fs::absolute(fs::path(ModuleDir)).lexically_normal());
			// An empty ModuleDir is rejected outright, and a relative path that is empty or starts
			// with ".." means the header lies outside the module.
			if (ModuleDir.empty() || Relative.empty() || *Relative.begin() == "..")
			{
				throw FHeaderToolError(Path, 1, "the header is not inside the module folder '" + ModuleDir + "'");
			}
			Header.ModuleRelativePath = Relative.generic_string();
			Header.IncludePath = Header.ModuleRelativePath;
			const std::string Root = Relative.begin()->generic_string();
			if (Root == "Public" || Root == "Private" || Root == "Classes")
			{
				// Drops the root folder and its slash. A header directly in the module folder
				// keeps its whole relative path as IncludePath.
				Header.IncludePath = Header.ModuleRelativePath.substr(Root.size() + 1);
			}
			Header.BaseName = HeaderPath.stem().string();
		}
	} // namespace

	FHeaderModel ParseHeader(const std::string& Text, const std::string& Path, const std::string& Module, const std::string& ModuleDir)
	{
		FHeaderModel Header;
		Header.Path = Path;
		Header.Module = Module;
		// Runs before tokenizing, so a header outside its module fails before any token is read.
		// The parser also reads ModuleRelativePath, IncludePath and BaseName, which are set here.
		LocateInModule(Header, Path, ModuleDir);
		const FTokenStream Stream = Tokenize(Text, Path);
		// The parser holds references to the local Stream. The model it fills keeps only copied
		// strings, so Header can be returned after Stream is gone.
		FParser(Stream, Path, Header).ParseFile();
		return Header;
	}
} // namespace HeaderTool
