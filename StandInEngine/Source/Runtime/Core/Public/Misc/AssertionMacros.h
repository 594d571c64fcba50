/*
 * check and its variants stop the program through FDebug::AssertFailed when the expression is
 * false. ensure instead reports through FDebug::EnsureFailed and lets execution go on, yielding
 * the expression's truth so it can guard a branch.
 */
#pragma once

#include "HAL/Platform.h"

struct CORE_API FDebug
{
	[[noreturn]] static void AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Message = nullptr);
	// Reports a failed ensure unless this call site has reported already in this run.
	static void EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, uint32& SiteRun);
};

namespace StandIn
{
	// Stand-in only: starts a new "run" for ensures, so each call site reports once more.
	CORE_API void ResetEnsureReports();
	CORE_API int32 GetEnsureReportCount();
} // namespace StandIn

// Evaluates expr once; the stringized expression, file and line go to AssertFailed.
#define check(expr)                                                                                                                                                                \
	do                                                                                                                                                                             \
	{                                                                                                                                                                              \
		if (UNLIKELY(!(expr)))                                                                                                                                                     \
		{                                                                                                                                                                          \
			FDebug::AssertFailed(#expr, __FILE__, __LINE__);                                                                                                                       \
		}                                                                                                                                                                          \
	} while (false)
#define checkf(expr, format, ...) check(expr)
// Same as check, so expr is evaluated even where its result is unused.
#define verify(expr) check(expr)
#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__)

// The || runs the lambda only on failure. Each expansion is a distinct lambda type with its own
// static SiteRun, so the once-per-run record belongs to the call site, and two ensures on one line
// keep separate records. The lambda returns false, so the whole expression is false exactly when
// expr is.
#define UE_ENSURE_IMPL(expr)                                                                                                                                                       \
	(LIKELY(!!(expr)) || ([]() { \
		static uint32 SiteRun = 0; \
		FDebug::EnsureFailed(#expr, __FILE__, __LINE__, SiteRun); \
		return false; \
	}()))
#define ensure(expr) UE_ENSURE_IMPL(expr)
#define ensureMsgf(expr, format, ...) UE_ENSURE_IMPL(expr)
#define ensureAlways(expr) UE_ENSURE_IMPL(expr)
