# One stand-in engine module: a shared library named after the engine module, its Public/ folder
# as include root, exporting only what <MODULE>_API marks, linked against exactly its dependencies.
include_guard(GLOBAL)

function(standin_module Name)
	cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
	string(TOUPPER "${Name}" Upper)
	file(GLOB_RECURSE Sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/Private/*.cpp")
	if(NOT Sources)
		# A module that is all headers so far: nothing to link yet.
		add_library(${Name} INTERFACE)
		target_include_directories(${Name} INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}/Public")
		target_compile_definitions(${Name} INTERFACE "${Upper}_API=")
		target_link_libraries(${Name} INTERFACE ${ARG_DEPS})
		return()
	endif()
	add_library(${Name} SHARED ${Sources})
	target_include_directories(${Name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/Public")
	target_include_directories(${Name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/Private")
	# In the engine the macro is DLLEXPORT inside the module and DLLIMPORT outside; on Linux both are
	# default visibility.
	target_compile_definitions(${Name} PUBLIC "${Upper}_API=__attribute__((visibility(\"default\")))")
	target_link_libraries(${Name} PUBLIC ${ARG_DEPS})
	set_target_properties(${Name} PROPERTIES
		CXX_VISIBILITY_PRESET hidden
		LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/Binaries"
		OUTPUT_NAME "StandIn-${Name}")
	# The sanitizer runtimes live in the executables, so only the normal builds can insist on this.
	if(NOT KQ_SANITIZE)
		target_link_options(${Name} PRIVATE "LINKER:--no-undefined")
	endif()
endfunction()
