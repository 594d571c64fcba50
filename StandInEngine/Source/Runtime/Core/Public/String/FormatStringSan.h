/*
 * Checks at compile time that a printf-style format literal matches the types of the arguments
 * passed after it. CategoryOf sorts each argument type into an EArgCategory, GetFormatStatus
 * gathers them into an array for CheckFormat, and CheckFormat walks the format and returns the
 * first mismatch as an EStatus. Report turns any status but Ok into a call to a function that is
 * never defined, which stops constant evaluation inside TCheckedFormatString's consteval
 * constructor. TFormatString uses that checked form only when UE_VALIDATE_FORMAT_STRINGS is
 * nonzero; otherwise it is the unchecked wrapper, which only keeps the pointer.
 */
#pragma once

#include "HAL/Platform.h"

#include <type_traits>

// Only declared, so TIsEnumAsByte can name the template without its definition being included.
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

	// The order of tests matters: TCHAR is itself integral, so it is tested first to get its own
	// category, and bool or any enum falls into Integer. For pointers the pointee's const is
	// dropped, so const TCHAR* is TCharPointer, const ANSICHAR* is AnsiCharPointer and int* is
	// OtherPointer, while a class such as FString is Other.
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

	// TChar counts as an integer, so %d and a '*' width or precision both accept a TCHAR.
	constexpr bool IsInteger(EArgCategory Category)
	{
		return Category == EArgCategory::Integer || Category == EArgCategory::TChar;
	}

	constexpr bool IsDigit(TCHAR Char)
	{
		return Char >= TEXT('0') && Char <= TEXT('9');
	}

	// Walks the format as the formatter does: flags, width (digits or *), precision (digits or *),
	// length modifiers, then the conversion. Extra arguments are fine; a missing one is not.
	constexpr EStatus CheckFormat(const TCHAR* Format, const EArgCategory* Args, int32 NumArgs)
	{
		// Index of the next argument not yet used; each '*' and each conversion takes one.
		int32 Next = 0;
		for (const TCHAR* C = Format; *C; ++C)
		{
			if (*C != TEXT('%'))
			{
				continue;
			}
			++C;
			// "%%" prints a percent sign and takes no argument.
			if (*C == TEXT('%'))
			{
				continue;
			}
			while (*C == TEXT('-') || *C == TEXT('+') || *C == TEXT(' ') || *C == TEXT('#') || *C == TEXT('0'))
			{
				++C;
			}
			// Field 0 is the width and Field 1 the precision, read only after a '.'. For "%*.*f"
			// with (int32, int32, double), the width's '*' takes argument 0, the precision's '*'
			// takes argument 1, and 'f' takes argument 2.
			for (int32 Field = 0; Field < 2; ++Field)
			{
				if (Field == 1)
				{
					if (*C != TEXT('.'))
					{
						break;
					}
					++C;
				}
				if (*C == TEXT('*'))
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
			// "h" or "hh" only changes how 's' is checked: "%hs" wants an ANSICHAR pointer. "I64"
			// is skipped whole, and any run of the other length letters is skipped without being
			// checked for sense.
			if (*C == TEXT('h'))
			{
				bNarrow = true;
				// Reading C[1] is in bounds here, because *C is 'h' and so not the terminator.
				C += C[1] == TEXT('h') ? 2 : 1;
			}
			else if (*C == TEXT('I') && C[1] == TEXT('6') && C[2] == TEXT('4'))
			{
				C += 3;
			}
			else
			{
				while (*C == TEXT('l') || *C == TEXT('L') || *C == TEXT('z') || *C == TEXT('j') || *C == TEXT('t') || *C == TEXT('q'))
				{
					++C;
				}
			}
			// A '%' at the very end, or one whose flags, fields and modifiers run to the end,
			// stops here before the loop's ++C could step past the terminator.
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
			case TEXT('d'):
			case TEXT('i'):
			case TEXT('u'):
			case TEXT('x'):
			case TEXT('X'):
			case TEXT('o'):
				// Pointers are accepted for the integer conversions too, so "%x" with a pointer
				// passes.
				if (!IsInteger(Arg) && !IsPointer(Arg))
				{
					return EStatus::IntegerDirectiveGivenANonInteger;
				}
				break;
			case TEXT('f'):
			case TEXT('F'):
			case TEXT('e'):
			case TEXT('E'):
			case TEXT('g'):
			case TEXT('G'):
			case TEXT('a'):
			case TEXT('A'):
				if (Arg != EArgCategory::Float)
				{
					return EStatus::FloatDirectiveGivenANonFloat;
				}
				break;
			case TEXT('s'):
				// An FString is Other and fails here; the caller must pass *Str so the argument is
				// a TCHAR pointer.
				if (Arg != (bNarrow ? EArgCategory::AnsiCharPointer : EArgCategory::TCharPointer))
				{
					return bNarrow ? EStatus::AnsiStringDirectiveGivenANonCharPointer : EStatus::StringDirectiveGivenANonTCharPointer;
				}
				break;
			// Only a TCHAR passes, so an int32 given to %c fails even though %d would take it.
			case TEXT('c'):
				if (Arg != EArgCategory::TChar)
				{
					return EStatus::CharDirectiveGivenANonTChar;
				}
				break;
			case TEXT('p'):
				if (!IsPointer(Arg))
				{
					return EStatus::PointerDirectiveGivenANonPointer;
				}
				break;
			// Any other conversion letter is rejected rather than skipped.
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

	// Ok calls nothing, so a format that checks out leaves constant evaluation undisturbed.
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
		// consteval means every construction is evaluated at compile time, so the format must be a
		// constant; taking an array reference also refuses a plain pointer.
		template <SIZE_T N>
		consteval TCheckedFormatString(const CharType (&InFormat)[N])
		    : Format(InFormat)
		{
			// A failing check fails to compile here, with the undefined function's name in the
			// error.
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
		// Not explicit, so a literal at a Printf or UE_LOG call converts to this without naming
		// the type.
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
	// In this form the argument types are accepted and ignored.
	template <typename CharType, typename... Types>
	using TFormatString = TUncheckedFormatString<CharType>;
#endif
} // namespace UE::Core::Private
