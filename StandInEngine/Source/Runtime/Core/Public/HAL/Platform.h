#pragma once

#include <cstddef>
#include <cstdint>

// Linux's platform types: TCHAR is UTF-16, as in the engine's Unix build. With STANDIN_WINDOWS_TCHAR
// (the windows-tchar preset, which compiles with -fshort-wchar) it is a 16-bit wchar_t and TEXT
// pastes L, as in the engine's Windows build, so that code which takes TCHAR for char16_t fails here.
typedef uint8_t uint8;
typedef uint16_t uint16;
typedef uint32_t uint32;
typedef uint64_t uint64;
typedef int8_t int8;
typedef int16_t int16;
typedef int32_t int32;
typedef int64_t int64;
typedef char ANSICHAR;
#ifdef STANDIN_WINDOWS_TCHAR
static_assert(sizeof(wchar_t) == 2, "STANDIN_WINDOWS_TCHAR needs a 16-bit wchar_t: compile with -fshort-wchar");
typedef wchar_t WIDECHAR;
#else
typedef char16_t WIDECHAR;
#endif
typedef char8_t UTF8CHAR;
typedef char16_t UTF16CHAR;
typedef WIDECHAR TCHAR;
typedef size_t SIZE_T;
typedef decltype(nullptr) TYPE_OF_NULLPTR;

#ifdef STANDIN_WINDOWS_TCHAR
#define UE_TEXT_PASTE(x) L##x
#else
#define UE_TEXT_PASTE(x) u##x
#endif
#define TEXT(x) UE_TEXT_PASTE(x)
// The platform's line end, as the engine's Unix platform header has it; Windows has "\r\n".
#define LINE_TERMINATOR TEXT("\n")

// Tools/FindUncalledStandIn.sh builds with FORCEINLINE as plain inline, so that a call leaves a trace.
#ifndef FORCEINLINE
#define FORCEINLINE inline __attribute__((always_inline))
#endif
#define FORCENOINLINE __attribute__((noinline))
#define DLLEXPORT __attribute__((visibility("default")))
#define DLLIMPORT __attribute__((visibility("default")))
#define LIKELY(x) __builtin_expect(!!(x), 1)
#define UNLIKELY(x) __builtin_expect(!!(x), 0)
#define PLATFORM_LINUX 1
#define WITH_EDITOR 1
#define WITH_EDITORONLY_DATA 1

// Stand-in only. A class that the engine declares MinimalAPI, or leaves unexported, keeps default
// visibility here for its type (on Linux a hidden class also hides its vtable and type information,
// which the engine's own builds never do); each member that the engine does not export carries this
// macro, so a call from another module fails to link as it would in the engine.
#define STANDIN_NOT_EXPORTED __attribute__((visibility("hidden")))
