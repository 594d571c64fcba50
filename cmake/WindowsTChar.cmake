# The engine's Windows build types text as a 16-bit wchar_t where its Linux build has char16_t, so
# code that mixes the two builds here and fails there. A target given this sees the stand-in's headers
# as Windows code does (HAL/Platform.h reads the define). The stand-in's own sources are written for
# char16_t and are not built this way, so such a target is compiled, never linked.
include_guard(GLOBAL)

function(windows_tchar Target)
	target_compile_definitions(${Target} PRIVATE STANDIN_WINDOWS_TCHAR)
	target_compile_options(${Target} PRIVATE -fshort-wchar)
endfunction()
