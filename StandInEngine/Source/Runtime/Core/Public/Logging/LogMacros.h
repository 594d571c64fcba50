/*
 * UE_LOG first drops, at compile time, any call above the category type's compile-time verbosity.
 * It then skips calls that the category's run-time verbosity suppresses, and only then formats the
 * message with FString::Printf and passes it, with file, line and category name, to
 * FMsg::LogString. The DECLARE/DEFINE macros give each category its own struct type, so its
 * compile-time verbosity can be read through decltype of the object.
 */
#pragma once

#include "Containers/UnrealString.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"
#include "String/FormatStringSan.h"

#include <type_traits>

struct CORE_API FMsg
{
	static void LogString(const ANSICHAR* File, int32 Line, const FLogCategoryName& Category, ELogVerbosity::Type Verbosity, const FString& Message);

	/* std::type_identity_t keeps Fmt out of template deduction, so Types come from Args alone and
	   the format type is built for exactly those types. */
	template <typename... Types>
	static void Logf(const ANSICHAR* File, int32 Line, const FLogCategoryName& Category, ELogVerbosity::Type Verbosity,
	                 UE::Core::Private::TFormatString<TCHAR, std::type_identity_t<Types>...> Fmt, Types... Args)
	{
		LogString(File, Line, Category, Verbosity, FString::Printf(Fmt, Args...));
	}
};

/* The two UE_LOG tests as one expression, for guarding work that only feeds a log line. Masking
   with VerbosityMask strips SetColor and BreakOnLog. Example: Verbose (6) against a compile-time
   VeryVerbose passes the first test, but with the category at Log (5) IsSuppressed sees 6 > 5, so
   the result is false. */
#define UE_LOG_ACTIVE(CategoryName, Verbosity)                                                                                                                                     \
	((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <= std::remove_reference_t<decltype(CategoryName)>::CompileTimeVerbosity &&                                         \
	 !CategoryName.IsSuppressed(ELogVerbosity::Verbosity))

/* do/while(false) makes this a single statement under an unbraced if/else. The if constexpr branch
   is discarded, formatting and argument evaluation included, when the verbosity exceeds the
   category type's static CompileTimeVerbosity, which hides the base's per-object member of that
   name. ##__VA_ARGS__ drops the trailing comma when no arguments follow Format. */
#define UE_LOG(CategoryName, Verbosity, Format, ...)                                                                                                                               \
	do                                                                                                                                                                             \
	{                                                                                                                                                                              \
		if constexpr ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <= std::remove_reference_t<decltype(CategoryName)>::CompileTimeVerbosity)                          \
		{                                                                                                                                                                          \
			if (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity))                                                                                                              \
			{                                                                                                                                                                      \
				FMsg::Logf(__FILE__, __LINE__, CategoryName.GetCategoryName(), ELogVerbosity::Verbosity, Format, ##__VA_ARGS__);                                                   \
			}                                                                                                                                                                      \
		}                                                                                                                                                                          \
	} while (false)

/* Declares the category's own struct and an extern object of it; one source file must define that
   object with DEFINE_LOG_CATEGORY and the same name. */
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                                                                                          \
	extern struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>                                           \
	{                                                                                                                                                                              \
		FLogCategory##CategoryName()                                                                                                                                               \
		    : FLogCategory(TEXT(#CategoryName))                                                                                                                                    \
		{                                                                                                                                                                          \
		}                                                                                                                                                                          \
	} CategoryName;

#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

/* Declares and defines the category with internal linkage, so each file that expands it has its
   own object. */
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                                                                                           \
	static struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>                                           \
	{                                                                                                                                                                              \
		FLogCategory##CategoryName()                                                                                                                                               \
		    : FLogCategory(TEXT(#CategoryName))                                                                                                                                    \
		{                                                                                                                                                                          \
		}                                                                                                                                                                          \
	} CategoryName;
