/*
 * Defines FString over a UTF-16 standard string and the printf path it uses. Printf takes a
 * TFormatString typed on its argument types, captures each argument into a typed FFormatArg
 * through MakeFormatArg, and passes the array to FormatPrintf. The == and < operators ignore case,
 * while Equals and Compare default to case-sensitive, and StartsWith, EndsWith, Contains and Find
 * default to ignoring case.
 */
#pragma once

#include "Containers/StringView.h"
#include "HAL/Platform.h"
#include "String/FormatStringSan.h"
#include "Templates/TypeHash.h"

#include <string>
#include <string_view>
#include <type_traits>

class FString;

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
} // namespace ESearchCase

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
} // namespace ESearchDir

// Find returns this when the substring is absent, and Contains tests against it.
#define INDEX_NONE (-1)

namespace UE::Core::Private
{
	// One argument of a printf-style call, captured with its type so the formatter can check it.
	struct FFormatArg
	{
		// MakeFormatArg writes only the union member that matches Kind.
		enum EKind : uint8
		{
			Int,
			UInt,
			Double,
			WideString,
			AnsiString,
			Pointer,
			Char,
		};
		EKind Kind;
		union
		{
			int64 I;
			uint64 U;
			double D;
			const TCHAR* WS;
			const ANSICHAR* AS;
			const void* P;
		};
	};

	// The branches are tested in order: bool and TCHAR come before the integral cases, so true
	// becomes an Int of 1 and a TCHAR becomes a Char rather than a UInt. Enums and TEnumAsByte
	// become Int, and anything convertible to const TCHAR* becomes WideString before the generic
	// pointer branch. Any other type, such as an FString passed by value, fails to compile.
	template <typename T>
	FFormatArg MakeFormatArg(T Value)
	{
		using U = std::remove_cv_t<T>;
		FFormatArg Arg;
		if constexpr (std::is_same_v<U, bool>)
		{
			Arg.Kind = FFormatArg::Int;
			Arg.I = Value ? 1 : 0;
		}
		else if constexpr (std::is_same_v<U, TCHAR>)
		{
			Arg.Kind = FFormatArg::Char;
			Arg.U = (uint64)Value;
		}
		else if constexpr (std::is_enum_v<U>)
		{
			Arg.Kind = FFormatArg::Int;
			Arg.I = (int64)Value;
		}
		else if constexpr (FormatStringSan::TIsEnumAsByte<U>::value)
		{
			Arg.Kind = FFormatArg::Int;
			Arg.I = (int64)Value.GetIntValue();
		}
		else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>)
		{
			Arg.Kind = FFormatArg::Int;
			Arg.I = (int64)Value;
		}
		else if constexpr (std::is_integral_v<U>)
		{
			Arg.Kind = FFormatArg::UInt;
			Arg.U = (uint64)Value;
		}
		else if constexpr (std::is_floating_point_v<U>)
		{
			Arg.Kind = FFormatArg::Double;
			Arg.D = (double)Value;
		}
		else if constexpr (std::is_convertible_v<U, const TCHAR*>)
		{
			Arg.Kind = FFormatArg::WideString;
			Arg.WS = Value;
		}
		else if constexpr (std::is_convertible_v<U, const ANSICHAR*>)
		{
			Arg.Kind = FFormatArg::AnsiString;
			Arg.AS = Value;
		}
		else if constexpr (std::is_pointer_v<U>)
		{
			Arg.Kind = FFormatArg::Pointer;
			Arg.P = (const void*)Value;
		}
		else
		{
			// The condition depends on U and is never true, so the assertion fires only when this
			// branch is instantiated.
			static_assert(sizeof(U) == 0, "Printf takes numbers, pointers and const TCHAR* (pass *String, not an FString)");
		}
		return Arg;
	}

	CORE_API FString FormatPrintf(const TCHAR* Format, const FFormatArg* Args, int32 NumArgs);
} // namespace UE::Core::Private

// The engine's string: UTF-16 text, compared without regard to case.
class CORE_API FString
{
public:
	typedef TCHAR ElementType;

	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) = default;

	// A null pointer gives an empty string, so the standard string is never constructed from null.
	FString(const TCHAR* Str)
	    : Data(Str ? Str : TEXT(""))
	{
	}
	FString(const ANSICHAR* Str);
	// Copies exactly InCount characters, so InSrc need not be null-terminated.
	FString(int32 InCount, const TCHAR* InSrc)
	    : Data(InSrc, (size_t)InCount)
	{
	}
	explicit FString(FStringView View)
	    : Data(View.GetStdView())
	{
	}
	explicit FString(StandIn::FTCharString InData)
	    : Data(std::move(InData))
	{
	}
	FString& operator=(const TCHAR* Str)
	{
		Data = Str ? Str : TEXT("");
		return *this;
	}

	template <typename... Types>
	[[nodiscard]] static FString Printf(UE::Core::Private::TFormatString<TCHAR, std::type_identity_t<Types>...> Fmt, Types... Args)
	{
		// The extra slot keeps the array non-empty when no arguments are passed; NumArgs counts
		// only the real ones.
		const UE::Core::Private::FFormatArg Captured[sizeof...(Args) + 1] = {UE::Core::Private::MakeFormatArg(Args)...};
		return UE::Core::Private::FormatPrintf(Fmt.Get(), Captured, (int32)sizeof...(Args));
	}

	const TCHAR* operator*() const { return Data.c_str(); }
	[[nodiscard]] int32 Len() const { return (int32)Data.size(); }
	bool IsEmpty() const { return Data.empty(); }
	void Empty()
	{
		// Releases the storage too, as the engine's Empty() does.
		StandIn::FTCharString().swap(Data);
	}
	// Unlike Empty, this clears the text but keeps the allocated capacity for reuse.
	void Reset() { Data.clear(); }
	void Reserve(int32 CharacterCount) { Data.reserve((size_t)CharacterCount); }

	// Index is not checked and must lie within 0 to Len().
	TCHAR& operator[](int32 Index) { return Data[(size_t)Index]; }
	const TCHAR& operator[](int32 Index) const { return Data[(size_t)Index]; }

	FString& Append(const FString& Str)
	{
		Data.append(Str.Data);
		return *this;
	}
	// A null Str is skipped instead of being passed to append.
	FString& Append(const TCHAR* Str)
	{
		if (Str)
		{
			Data.append(Str);
		}
		return *this;
	}
	FString& Append(FStringView View)
	{
		Data.append(View.GetStdView());
		return *this;
	}
	FString& AppendChar(TCHAR Char)
	{
		Data.push_back(Char);
		return *this;
	}
	FString& operator+=(const FString& Str) { return Append(Str); }
	FString& operator+=(const TCHAR* Str) { return Append(Str); }
	FString& operator+=(TCHAR Char) { return AppendChar(Char); }

	void PathAppend(const TCHAR* Str, int32 StrLength);
	// A null Str is passed as length 0, so PathAppend always gets a pointer and a length that
	// agree.
	FString& operator/=(const TCHAR* Str)
	{
		PathAppend(Str, Str ? (int32)StandIn::FTCharTraits::length(Str) : 0);
		return *this;
	}
	FString& operator/=(const FString& Str)
	{
		PathAppend(*Str, Str.Len());
		return *this;
	}

	[[nodiscard]] bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	[[nodiscard]] bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	[[nodiscard]] bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return Find(SubStr, SearchCase) != INDEX_NONE; }
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart,
	           int32 StartPosition = INDEX_NONE) const;
	bool FindChar(TCHAR Char, int32& OutIndex) const;
	[[nodiscard]] FString Left(int32 Count) const;
	[[nodiscard]] FString Mid(int32 Start, int32 Count = 0x7fffffff) const;
	[[nodiscard]] FString ToLower() const;

	// Stand-in accessors for the standard library view of the text.
	StandIn::FTCharStringView GetStdView() const { return Data; }
	const StandIn::FTCharString& GetStdString() const { return Data; }

	// Equality ignores case, so FString(TEXT("Abc")) == TEXT("aBC") is true, although Equals with
	// its default case-sensitive mode returns false.
	[[nodiscard]] friend bool operator==(const FString& A, const FString& B) { return A.Equals(B, ESearchCase::IgnoreCase); }
	[[nodiscard]] friend bool operator==(const FString& A, const TCHAR* B) { return A.Equals(FString(B), ESearchCase::IgnoreCase); }
	// Ordering also ignores case, which matches operator==, so strings that differ only in case
	// sort as equivalent.
	friend bool operator<(const FString& A, const FString& B) { return A.Compare(B, ESearchCase::IgnoreCase) < 0; }
	friend FString operator+(const FString& A, const FString& B)
	{
		FString R(A);
		R.Append(B);
		return R;
	}
	friend FString operator+(const FString& A, const TCHAR* B)
	{
		FString R(A);
		R.Append(B);
		return R;
	}
	friend FString operator+(const TCHAR* A, const FString& B)
	{
		FString R(A);
		R.Append(B);
		return R;
	}
	// Copies Lhs and joins Rhs onto the copy through operator/=, so Lhs is left unchanged.
	friend FString operator/(const FString& Lhs, const TCHAR* Rhs)
	{
		FString R(Lhs);
		R /= Rhs;
		return R;
	}
	friend FString operator/(const FString& Lhs, const FString& Rhs)
	{
		FString R(Lhs);
		R /= Rhs;
		return R;
	}

private:
	StandIn::FTCharString Data;
};

CORE_API uint32 GetTypeHash(const FString& S);
