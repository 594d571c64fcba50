# A plugin module built the way the engine's build tool builds it: dependencies come from the
# module's own Build.cs, and reflected headers go through the header tool first.
include_guard(GLOBAL)

# Reads one of the Build.cs name lists, e.g. PublicDependencyModuleNames. Only the one form the
# plugin uses is understood: a single ListName.AddRange(new string[] { "A", "B", }). Anything else
# that touches the list stops the configure, since dropping a module here would build something
# other than what UBT builds.
function(read_build_cs_list BuildCs ListName OutVar)
	file(READ "${BuildCs}" Text)
	# Comments say nothing about the lists; CMake lists split on ';', so the statement
	# terminators go out of the way first.
	string(REGEX REPLACE "//[^\n]*" "" Text "${Text}")
	string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" Text "${Text}")
	string(REPLACE ";" "<semi>" Text "${Text}")
	string(REGEX MATCHALL "${ListName}[ \t\r\n]*[^ \t\r\nA-Za-z0-9_][^\n]*" Uses "${Text}")
	list(LENGTH Uses NumUses)
	if(NumUses EQUAL 0)
		message(FATAL_ERROR "${BuildCs}: no ${ListName}.AddRange(...) found")
	endif()
	if(NumUses GREATER 1)
		list(JOIN Uses "\n  " Shown)
		string(REPLACE "<semi>" ";" Shown "${Shown}")
		message(FATAL_ERROR "${BuildCs}: ${ListName} is used ${NumUses} times; only one ${ListName}.AddRange(new string[] { ... }) is understood:\n  ${Shown}")
	endif()
	string(REGEX MATCH "${ListName}\\.AddRange\\(([^<]*)\\)<semi>" Block "${Text}")
	if(NOT Block)
		string(REPLACE "<semi>" ";" Shown "${Uses}")
		message(FATAL_ERROR "${BuildCs}: ${ListName} is used in a form other than ${ListName}.AddRange(new string[] { ... }): ${Shown}")
	endif()
	set(Body "${CMAKE_MATCH_1}")
	string(REGEX MATCHALL "\"[A-Za-z0-9_]+\"" Quoted "${Body}")
	# What is left once the names, the commas and the array around them are gone must be nothing.
	string(REGEX REPLACE "\"[A-Za-z0-9_]+\"" "" Rest "${Body}")
	string(REGEX REPLACE "^[ \t\r\n]*new[ \t\r\n]+string[ \t\r\n]*\\[[ \t\r\n]*\\][ \t\r\n]*{([^}]*)}[ \t\r\n]*$" "\\1" Rest "${Rest}")
	string(REGEX REPLACE "[ \t\r\n,]" "" Rest "${Rest}")
	if(NOT Rest STREQUAL "" OR NOT Quoted)
		message(FATAL_ERROR "${BuildCs}: ${ListName}.AddRange holds something other than a new string[] of quoted module names: ${Body}")
	endif()
	set(Names "")
	foreach(Q IN LISTS Quoted)
		string(REPLACE "\"" "" N "${Q}")
		list(APPEND Names "${N}")
	endforeach()
	set(${OutVar} "${Names}" PARENT_SCOPE)
endfunction()

# The warnings UBT turns on for a 5.7 project plugin, beside the project's -Wall -Wextra -Werror:
# shadowing is an error on Windows (and on Linux from clang 18.1.3), an undefined macro in #if from
# build settings V6; the last three are in every Clang command line UBT writes. They apply to the
# stand-in headers the plugin includes as well: those are fixed, not hidden as system headers.
function(plugin_module_warnings Target)
	target_compile_options(${Target} PRIVATE -Wshadow -Wundef)
	if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
		target_compile_options(${Target} PRIVATE -Wdelete-non-virtual-dtor -Wenum-conversion -Wbitfield-enum-conversion)
	endif()
endfunction()

# The plugin folder holds only what a user copies into a project, so its module is described here.
function(plugin_module Name)
	cmake_parse_arguments(ARG "EDITOR_ONLY" "MODULE_DIR" "" ${ARGN})
	set(ModuleDir "${ARG_MODULE_DIR}")
	set(BuildCs "${ModuleDir}/${Name}.Build.cs")
	read_build_cs_list("${BuildCs}" PublicDependencyModuleNames PublicDeps)
	read_build_cs_list("${BuildCs}" PrivateDependencyModuleNames PrivateDeps)
	set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${BuildCs}")

	file(GLOB_RECURSE Sources CONFIGURE_DEPENDS "${ModuleDir}/Private/*.cpp")
	file(GLOB_RECURSE Headers CONFIGURE_DEPENDS "${ModuleDir}/Public/*.h" "${ModuleDir}/Private/*.h")

	# Every header that declares a reflected class goes through the header tool.
	set(Reflected "")
	set(Generated "")
	foreach(H IN LISTS Headers)
		file(STRINGS "${H}" Hits REGEX "^[ \t]*UCLASS\\(")
		if(Hits)
			list(APPEND Reflected "${H}")
			get_filename_component(Base "${H}" NAME_WE)
			list(APPEND Generated "${CMAKE_BINARY_DIR}/Plugins/${Name}/Inc/${Base}.generated.h")
		endif()
	endforeach()
	set(GenCpp "${CMAKE_BINARY_DIR}/Plugins/${Name}/Inc/${Name}.gen.cpp")
	set(ToolFlags "")
	if(ARG_EDITOR_ONLY)
		list(APPEND ToolFlags "--editor-only")
	endif()
	add_custom_command(
		OUTPUT ${Generated} "${GenCpp}"
		COMMAND HeaderTool --module "${Name}" --module-dir "${ModuleDir}" --out "${CMAKE_BINARY_DIR}/Plugins/${Name}/Inc" ${ToolFlags} ${Reflected}
		DEPENDS HeaderTool ${Reflected}
		COMMENT "Generating reflection code for ${Name}"
		VERBATIM)

	# With TCHAR as on Windows the module only compiles: the stand-in's libraries hold char16_t text.
	if(KQ_WINDOWS_TCHAR)
		add_library(${Name} OBJECT ${Sources} "${GenCpp}" ${Generated})
		windows_tchar(${Name})
	else()
		add_library(${Name} SHARED ${Sources} "${GenCpp}" ${Generated})
	endif()
	# UBT names the plugin after its descriptor, two folders above the module.
	file(GLOB Descriptor "${ModuleDir}/../../*.uplugin")
	list(LENGTH Descriptor NumDescriptors)
	if(NOT NumDescriptors EQUAL 1)
		message(FATAL_ERROR "${ModuleDir}: expected one .uplugin two folders up, found: ${Descriptor}")
	endif()
	get_filename_component(PluginName "${Descriptor}" NAME_WE)
	string(TOUPPER "${Name}" Upper)
	target_compile_definitions(${Name} PUBLIC "${Upper}_API=__attribute__((visibility(\"default\")))")
	# What UBT defines for a module outside the engine; UE_VALIDATE_FORMAT_STRINGS is target-wide.
	target_compile_definitions(${Name} PRIVATE
		"UE_MODULE_NAME=\"${Name}\""
		"UE_PLUGIN_NAME=\"${PluginName}\""
		UE_IS_ENGINE_MODULE=0
		UE_VALIDATE_INTERNAL_API=1
		UE_VALIDATE_EXPERIMENTAL_API=1)
	plugin_module_warnings(${Name})
	target_include_directories(${Name} PUBLIC "${ModuleDir}/Public" "${CMAKE_BINARY_DIR}/Plugins/${Name}/Inc")
	target_include_directories(${Name} PRIVATE "${ModuleDir}/Private")
	target_link_libraries(${Name} PUBLIC ${PublicDeps} PRIVATE ${PrivateDeps})
	set_target_properties(${Name} PROPERTIES
		KQ_MODULE_DIR "${ModuleDir}"
		CXX_VISIBILITY_PRESET hidden
		LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/Binaries"
		OUTPUT_NAME "UnrealEditor-${Name}")
	# The sanitizer runtimes live in the executables, so only the normal builds can insist on this.
	if(NOT KQ_SANITIZE)
		target_link_options(${Name} PRIVATE "LINKER:--no-undefined")
	endif()
endfunction()

# The plugin module built again with WITH_DEV_AUTOMATION_TESTS 0, as a Test or Shipping target
# builds it: it must still link, and its automation test files must compile to nothing. Nothing
# loads it; the test <Name>AutomationTestsCompileToNothingWithoutDevAutomationTests checks the
# objects of its Private/Tests/ sources.
function(plugin_module_without_dev_automation_tests Name)
	get_target_property(Sources ${Name} SOURCES)
	get_target_property(Definitions ${Name} COMPILE_DEFINITIONS)
	get_target_property(Includes ${Name} INCLUDE_DIRECTORIES)
	get_target_property(Links ${Name} LINK_LIBRARIES)
	get_target_property(Options ${Name} COMPILE_OPTIONS)
	set(Objects ${Name}WithoutDevAutomationTestsObjects)
	add_library(${Objects} OBJECT ${Sources})
	target_compile_definitions(${Objects} PRIVATE ${Definitions})
	target_compile_options(${Objects} PRIVATE ${Options})
	target_include_directories(${Objects} PRIVATE ${Includes})
	target_link_libraries(${Objects} PRIVATE ${Links})
	set_target_properties(${Objects} PROPERTIES CXX_VISIBILITY_PRESET hidden KQ_WITHOUT_DEV_AUTOMATION_TESTS ON)
	# The header tool's outputs belong to the module's own target.
	add_dependencies(${Objects} ${Name})
	# With TCHAR as on Windows nothing links, so its objects are all there is.
	if(KQ_WINDOWS_TCHAR)
		return()
	endif()

	set(Library ${Name}WithoutDevAutomationTests)
	add_library(${Library} SHARED $<TARGET_OBJECTS:${Objects}>)
	target_link_libraries(${Library} PRIVATE ${Links})
	set_target_properties(${Library} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/WithoutDevAutomationTests")
	if(NOT KQ_SANITIZE)
		target_link_options(${Library} PRIVATE "LINKER:--no-undefined")
	endif()

	add_test(NAME ${Name}AutomationTestsCompileToNothingWithoutDevAutomationTests
		COMMAND "${CMAKE_COMMAND}" "-DNM=${CMAKE_NM}" "-DOBJECTS=$<TARGET_OBJECTS:${Objects}>" -P "${CMAKE_SOURCE_DIR}/cmake/CheckEmptyObjects.cmake")
endfunction()
