#pragma once

#include "CoreMinimal.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/Archive.h"

#include <string>
#include <type_traits>

namespace EJson
{
	enum class Type
	{
		None,
		Null,
		String,
		Number,
		Boolean,
		Array,
		Object,
	};
} // namespace EJson

enum class EJsonToken
{
	None,
	Comma,
	CurlyOpen,
	CurlyClose,
	SquareOpen,
	SquareClose,
	Colon,
	String,
	Number,
	True,
	False,
	Null,
	Identifier,
};

template <class CharType, class PrintPolicy>
class TJsonWriterFactory;

// Writes JSON text token by token onto an archive. Objects and arrays must be closed in the order
// they were opened; inside an object every value has an identifier, and an array holds objects. A
// call that does not fit where the writer stands stops the process, as the engine's check does.
template <class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriter
{
public:
	virtual ~TJsonWriter() = default;

	bool CanWriteObjectStartWithoutIdentifier() const { return Stack.IsEmpty() || Stack.Last() == EJson::Type::Array; }

	void WriteObjectStart()
	{
		check(CanWriteObjectStartWithoutIdentifier());
		if (PreviousTokenWritten != EJsonToken::None)
		{
			WriteCommaIfNeeded();
			PrintPolicy::WriteLineTerminator(Stream);
			PrintPolicy::WriteTabs(Stream, IndentLevel);
		}
		PrintPolicy::WriteChar(Stream, CharType('{'));
		++IndentLevel;
		Stack.Add(EJson::Type::Object);
		PreviousTokenWritten = EJsonToken::CurlyOpen;
	}

	void WriteObjectStart(FStringView Identifier)
	{
		check(IsInObject());
		WriteIdentifier(Identifier);
		PrintPolicy::WriteLineTerminator(Stream);
		PrintPolicy::WriteTabs(Stream, IndentLevel);
		PrintPolicy::WriteChar(Stream, CharType('{'));
		++IndentLevel;
		Stack.Add(EJson::Type::Object);
		PreviousTokenWritten = EJsonToken::CurlyOpen;
	}

	void WriteObjectEnd()
	{
		check(IsInObject());
		PrintPolicy::WriteLineTerminator(Stream);
		--IndentLevel;
		PrintPolicy::WriteTabs(Stream, IndentLevel);
		PrintPolicy::WriteChar(Stream, CharType('}'));
		Stack.Pop();
		PreviousTokenWritten = EJsonToken::CurlyClose;
	}

	void WriteArrayStart(FStringView Identifier)
	{
		check(IsInObject());
		WriteIdentifier(Identifier);
		PrintPolicy::WriteSpace(Stream);
		PrintPolicy::WriteChar(Stream, CharType('['));
		++IndentLevel;
		Stack.Add(EJson::Type::Array);
		PreviousTokenWritten = EJsonToken::SquareOpen;
	}

	void WriteArrayEnd()
	{
		check(!Stack.IsEmpty() && Stack.Last() == EJson::Type::Array);
		--IndentLevel;
		// An empty array closes right after its '[', as "[]".
		if (PreviousTokenWritten != EJsonToken::SquareOpen)
		{
			PrintPolicy::WriteLineTerminator(Stream);
			PrintPolicy::WriteTabs(Stream, IndentLevel);
		}
		PrintPolicy::WriteChar(Stream, CharType(']'));
		Stack.Pop();
		PreviousTokenWritten = EJsonToken::SquareClose;
	}

	// A named value inside an object.
	template <class FValue>
	void WriteValue(FStringView Identifier, FValue Value)
	{
		check(IsInObject());
		WriteIdentifier(Identifier);
		PrintPolicy::WriteSpace(Stream);
		PreviousTokenWritten = WriteValueOnly(Value);
	}

	// True when everything opened was closed and the document ended on a whole value.
	virtual bool Close()
	{
		return (PreviousTokenWritten == EJsonToken::None || PreviousTokenWritten == EJsonToken::CurlyClose || PreviousTokenWritten == EJsonToken::SquareClose) && Stack.IsEmpty();
	}

protected:
	TJsonWriter(FArchive* const InStream, int32 InitialIndentLevel)
	    : Stream(InStream)
	    , IndentLevel(InitialIndentLevel)
	{
	}

	bool IsInObject() const { return !Stack.IsEmpty() && Stack.Last() == EJson::Type::Object; }

	void WriteCommaIfNeeded()
	{
		if (PreviousTokenWritten != EJsonToken::CurlyOpen && PreviousTokenWritten != EJsonToken::SquareOpen && PreviousTokenWritten != EJsonToken::Identifier &&
		    PreviousTokenWritten != EJsonToken::None)
		{
			PrintPolicy::WriteChar(Stream, CharType(','));
		}
	}

	void WriteIdentifier(FStringView Identifier)
	{
		WriteCommaIfNeeded();
		PrintPolicy::WriteLineTerminator(Stream);
		PrintPolicy::WriteTabs(Stream, IndentLevel);
		WriteStringValue(Identifier);
		PrintPolicy::WriteChar(Stream, CharType(':'));
	}

	void WriteStringValue(FStringView String)
	{
		PrintPolicy::WriteChar(Stream, CharType('"'));
		const StandIn::FTCharStringView Text = String.GetStdView();
		// Characters that need no escape go out in runs, not one by one.
		size_t RunStart = 0;
		for (size_t Index = 0; Index < Text.size(); ++Index)
		{
			const TCHAR Char = Text[Index];
			const TCHAR* Escape = nullptr;
			switch (Char)
			{
			case '\\':
				Escape = TEXT("\\\\");
				break;
			case '\n':
				Escape = TEXT("\\n");
				break;
			case '\t':
				Escape = TEXT("\\t");
				break;
			case '\b':
				Escape = TEXT("\\b");
				break;
			case '\f':
				Escape = TEXT("\\f");
				break;
			case '\r':
				Escape = TEXT("\\r");
				break;
			case '"':
				Escape = TEXT("\\\"");
				break;
			default:
				// Everything else, '/' and text beyond ASCII too, is kept as it is.
				if (Char >= 0x20)
				{
					continue;
				}
			}
			PrintPolicy::WriteString(Stream, FStringView(Text.substr(RunStart, Index - RunStart)));
			if (Escape)
			{
				PrintPolicy::WriteString(Stream, Escape);
			}
			else
			{
				PrintPolicy::WriteString(Stream, FString::Printf(TEXT("\\u%04x"), (uint32)Char));
			}
			RunStart = Index + 1;
		}
		PrintPolicy::WriteString(Stream, FStringView(Text.substr(RunStart)));
		PrintPolicy::WriteChar(Stream, CharType('"'));
	}

	EJsonToken WriteValueOnly(bool Value)
	{
		PrintPolicy::WriteString(Stream, Value ? TEXT("true") : TEXT("false"));
		return Value ? EJsonToken::True : EJsonToken::False;
	}
	EJsonToken WriteValueOnly(float Value)
	{
		PrintPolicy::WriteFloat(Stream, Value);
		return EJsonToken::Number;
	}
	EJsonToken WriteValueOnly(double Value)
	{
		PrintPolicy::WriteDouble(Stream, Value);
		return EJsonToken::Number;
	}
	EJsonToken WriteValueOnly(int32 Value)
	{
		PrintPolicy::WriteString(Stream, FString::Printf(TEXT("%d"), Value));
		return EJsonToken::Number;
	}
	EJsonToken WriteValueOnly(int64 Value)
	{
		PrintPolicy::WriteString(Stream, FString::Printf(TEXT("%lld"), (long long)Value));
		return EJsonToken::Number;
	}
	// The engine writes a C string as a string; without this a pointer would become a bool here.
	EJsonToken WriteValueOnly(const TCHAR* Value) = delete;
	EJsonToken WriteValueOnly(FStringView Value)
	{
		WriteStringValue(Value);
		return EJsonToken::String;
	}

	FArchive* Stream;
	TArray<EJson::Type> Stack;
	EJsonToken PreviousTokenWritten = EJsonToken::None;
	int32 IndentLevel;

	friend class TJsonWriterFactory<CharType, PrintPolicy>;
};

// A writer whose text lands in a string: the string gets the whole document when Close runs.
template <class PrintPolicy = TPrettyJsonPrintPolicy<TCHAR>>
class TJsonStringWriter : public TJsonWriter<TCHAR, PrintPolicy>
{
public:
	static TSharedRef<TJsonStringWriter> Create(FString* const InStream, int32 InitialIndent = 0) { return MakeShareable(new TJsonStringWriter(InStream, InitialIndent)); }

	virtual ~TJsonStringWriter() override { check(Buffer.Close()); }

	virtual bool Close() override
	{
		*OutString = FString(Buffer.Text);
		return TJsonWriter<TCHAR, PrintPolicy>::Close();
	}

protected:
	// Collects the characters the policy writes.
	class FTextArchive : public FArchive
	{
	public:
		virtual void Serialize(void* V, int64 Length) override { Text.append(static_cast<const TCHAR*>(V), (size_t)Length / sizeof(TCHAR)); }
		StandIn::FTCharString Text;
	};

	TJsonStringWriter(FString* const InOutString, int32 InitialIndent)
	    : TJsonWriter<TCHAR, PrintPolicy>(&Buffer, InitialIndent)
	    , OutString(InOutString)
	{
	}

	FTextArchive Buffer;
	FString* OutString;

	friend class TJsonWriterFactory<TCHAR, PrintPolicy>;
};

template <class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriterFactory
{
public:
	// Only for TCHAR output: the string writer holds its text as the engine's strings do.
	static TSharedRef<TJsonWriter<CharType, PrintPolicy>> Create(FString* const Stream, int32 InitialIndentLevel = 0) requires std::is_same_v<CharType, TCHAR>
	{
		return TJsonStringWriter<PrintPolicy>::Create(Stream, InitialIndentLevel);
	}
};
