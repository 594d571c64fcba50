#pragma once

#include "HAL/Platform.h"

#include <type_traits>

template <class TEnum>
class TEnumAsByte;

// The build tool defines it to 1 for targets on build settings V5 and later: printf-style formats
// are then checked against their arguments at compile time.
#ifndef UE_VALIDATE_FORMAT_STRINGS
#define UE_VALIDATE_FORMAT_STRINGS 0
#endif

namespace UE::Core::Private::FormatStringSan
{
	enum class EStatus : uint8
	{
		Ok,
		MoreDirectivesThanArguments,
		IntegerDirectiveGivenANonInteger,
		FloatDirectiveGivenANonFloat,
		StringDirectiveGivenANonTCharPointer,
		AnsiStringDirectiveGivenANonCharPointer,
		CharDirectiveGivenANonTChar,
		PointerDirectiveGivenANonPointer,
		StarGivenANonInteger,
		UnknownDirective,
	};

	enum class EArgCategory : uint8
	{
		Integer,
		TChar,
		Float,
		TCharPointer,
		AnsiCharPointer,
		OtherPointer,
		Other,
	};

	template <typename T>
	struct TIsEnumAsByte : std::false_type
	{
	};
	template <typename EnumType>
	struct TIsEnumAsByte<TEnumAsByte<EnumType>> : std::true_type
	{
	};

	template <typename T>
	constexpr EArgCategory CategoryOf()
	{
		using U = std::remove_cv_t<T>;
		if constexpr (std::is_same_v<U, TCHAR>)
		{
			return EArgCategory::TChar;
		}
		else if constexpr (std::is_integral_v<U> || std::is_enum_v<U> || TIsEnumAsByte<U>::value)
		{
			return EArgCategory::Integer;
		}
		else if constexpr (std::is_same_v<U, float> || std::is_same_v<U, double>)
		{
			return EArgCategory::Float;
		}
		else if constexpr (std::is_pointer_v<U>)
		{
			using Pointee = std::remove_cv_t<std::remove_pointer_t<U>>;
			return std::is_same_v<Pointee, TCHAR> ? EArgCategory::TCharPointer : (std::is_same_v<Pointee, ANSICHAR> ? EArgCategory::AnsiCharPointer : EArgCategory::OtherPointer);
		}
		else
		{
			return EArgCategory::Other;
		}
	}

	constexpr bool IsPointer(EArgCategory Category)
	{
		return Category == EArgCategory::TCharPointer || Category == EArgCategory::AnsiCharPointer || Category == EArgCategory::OtherPointer;
	}

	constexpr bool IsInteger(EArgCategory Category)
	{
		return Category == EArgCategory::Integer || Category == EArgCategory::TChar;
	}

	constexpr bool IsDigit(TCHAR Char)
	{
		return Char >= u'0' && Char <= u'9';
	}

	// Walks the format as the formatter does: flags, width (digits or *), precision (digits or *),
	// length modifiers, then the conversion. Extra arguments are fine; a missing one is not.
	constexpr EStatus CheckFormat(const TCHAR* Format, const EArgCategory* Args, int32 NumArgs)
	{
		int32 Next = 0;
		for (const TCHAR* C = Format; *C; ++C)
		{
			if (*C != u'%')
			{
				continue;
			}
			++C;
			if (*C == u'%')
			{
				continue;
			}
			while (*C == u'-' || *C == u'+' || *C == u' ' || *C == u'#' || *C == u'0')
			{
				++C;
			}
			for (int32 Field = 0; Field < 2; ++Field)
			{
				if (Field == 1)
				{
					if (*C != u'.')
					{
						break;
					}
					++C;
				}
				if (*C == u'*')
				{
					if (Next >= NumArgs)
					{
						return EStatus::MoreDirectivesThanArguments;
					}
					if (!IsInteger(Args[Next++]))
					{
						return EStatus::StarGivenANonInteger;
					}
					++C;
				}
				while (IsDigit(*C))
				{
					++C;
				}
			}
			bool bNarrow = false;
			if (*C == u'h')
			{
				bNarrow = true;
				C += C[1] == u'h' ? 2 : 1;
			}
			else if (*C == u'I' && C[1] == u'6' && C[2] == u'4')
			{
				C += 3;
			}
			else
			{
				while (*C == u'l' || *C == u'L' || *C == u'z' || *C == u'j' || *C == u't' || *C == u'q')
				{
					++C;
				}
			}
			if (*C == 0)
			{
				return EStatus::UnknownDirective;
			}
			if (Next >= NumArgs)
			{
				return EStatus::MoreDirectivesThanArguments;
			}
			const EArgCategory Arg = Args[Next++];
			switch (*C)
			{
			case u'd':
			case u'i':
			case u'u':
			case u'x':
			case u'X':
			case u'o':
				if (!IsInteger(Arg) && !IsPointer(Arg))
				{
					return EStatus::IntegerDirectiveGivenANonInteger;
				}
				break;
			case u'f':
			case u'F':
			case u'e':
			case u'E':
			case u'g':
			case u'G':
			case u'a':
			case u'A':
				if (Arg != EArgCategory::Float)
				{
					return EStatus::FloatDirectiveGivenANonFloat;
				}
				break;
			case u's':
				if (Arg != (bNarrow ? EArgCategory::AnsiCharPointer : EArgCategory::TCharPointer))
				{
					return bNarrow ? EStatus::AnsiStringDirectiveGivenANonCharPointer : EStatus::StringDirectiveGivenANonTCharPointer;
				}
				break;
			case u'c':
				if (Arg != EArgCategory::TChar)
				{
					return EStatus::CharDirectiveGivenANonTChar;
				}
				break;
			case u'p':
				if (!IsPointer(Arg))
				{
					return EStatus::PointerDirectiveGivenANonPointer;
				}
				break;
			default:
				return EStatus::UnknownDirective;
			}
		}
		return EStatus::Ok;
	}

	template <typename... Types>
	constexpr EStatus GetFormatStatus(const TCHAR* Format)
	{
		// One more than there are arguments, so that a format without any has an array too.
		constexpr EArgCategory Categories[] = {CategoryOf<Types>()..., EArgCategory::Other};
		return CheckFormat(Format, Categories, (int32)sizeof...(Types));
	}

	// Never defined: a failed check calls one of these during constant evaluation, so the
	// compiler's error names what is wrong.
	void FormatHasMoreDirectivesThanArguments();
	void IntegerDirectiveNeedsAnIntegerEnumOrPointer();
	void FloatDirectiveNeedsAFloatOrDouble();
	void StringDirectiveNeedsATCharPointer_PassStarStringNotAnFString();
	void NarrowStringDirectiveNeedsACharPointer();
	void CharDirectiveNeedsATChar();
	void PointerDirectiveNeedsAPointer();
	void StarWidthOrPrecisionNeedsAnInteger();
	void FormatHasAnUnknownOrUnfinishedDirective();

	constexpr void Report(EStatus Status)
	{
		switch (Status)
		{
		case EStatus::Ok:
			break;
		case EStatus::MoreDirectivesThanArguments:
			FormatHasMoreDirectivesThanArguments();
			break;
		case EStatus::IntegerDirectiveGivenANonInteger:
			IntegerDirectiveNeedsAnIntegerEnumOrPointer();
			break;
		case EStatus::FloatDirectiveGivenANonFloat:
			FloatDirectiveNeedsAFloatOrDouble();
			break;
		case EStatus::StringDirectiveGivenANonTCharPointer:
			StringDirectiveNeedsATCharPointer_PassStarStringNotAnFString();
			break;
		case EStatus::AnsiStringDirectiveGivenANonCharPointer:
			NarrowStringDirectiveNeedsACharPointer();
			break;
		case EStatus::CharDirectiveGivenANonTChar:
			CharDirectiveNeedsATChar();
			break;
		case EStatus::PointerDirectiveGivenANonPointer:
			PointerDirectiveNeedsAPointer();
			break;
		case EStatus::StarGivenANonInteger:
			StarWidthOrPrecisionNeedsAnInteger();
			break;
		case EStatus::UnknownDirective:
			FormatHasAnUnknownOrUnfinishedDirective();
			break;
		}
	}
} // namespace UE::Core::Private::FormatStringSan

namespace UE::Core
{
	// A format literal checked, where it is written, against the types of the arguments after it.
	template <typename CharType, typename... Types>
	class TCheckedFormatString
	{
	public:
		template <SIZE_T N>
		consteval TCheckedFormatString(const CharType (&InFormat)[N])
		    : Format(InFormat)
		{
			Private::FormatStringSan::Report(Private::FormatStringSan::GetFormatStatus<Types...>(InFormat));
		}

		const CharType* Get() const { return Format; }

	private:
		const CharType* Format;
	};
} // namespace UE::Core

namespace UE::Core::Private
{
	// Without the check the format must still be a literal array, as the engine asserts.
	template <typename CharType>
	class TUncheckedFormatString
	{
	public:
		template <SIZE_T N>
		TUncheckedFormatString(const CharType (&InFormat)[N])
		    : Format(InFormat)
		{
		}

		const CharType* Get() const { return Format; }

	private:
		const CharType* Format;
	};

	// What FString::Printf and UE_LOG take as their format.
#if UE_VALIDATE_FORMAT_STRINGS
	template <typename CharType, typename... Types>
	using TFormatString = TCheckedFormatString<CharType, Types...>;
#else
	template <typename CharType, typename... Types>
	using TFormatString = TUncheckedFormatString<CharType>;
#endif
} // namespace UE::Core::Private
