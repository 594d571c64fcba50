# A plugin module built the way the engine's build tool builds it: dependencies come from the
# module's own Build.cs, and reflected headers go through the header tool first.
include_guard(GLOBAL)

# Reads one of the Build.cs name lists, e.g. PublicDependencyModuleNames.
function(read_build_cs_list BuildCs ListName OutVar)
	file(READ "${BuildCs}" Text)
	# CMake lists split on ';', so take the statement terminators out of the way first.
	string(REPLACE ";" "<semi>" Text "${Text}")
	string(REGEX MATCH "${ListName}\\.AddRange\\([^<]*\\)<semi>" Block "${Text}")
	if(NOT Block)
		message(FATAL_ERROR "${BuildCs}: no ${ListName}.AddRange(...) found")
	endif()
	string(REGEX MATCHALL "\"[A-Za-z0-9_]+\"" Quoted "${Block}")
	set(Names "")
	foreach(Q IN LISTS Quoted)
		string(REPLACE "\"" "" N "${Q}")
		list(APPEND Names "${N}")
	endforeach()
	set(${OutVar} "${Names}" PARENT_SCOPE)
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

	add_library(${Name} SHARED ${Sources} "${GenCpp}" ${Generated})
	string(TOUPPER "${Name}" Upper)
	target_compile_definitions(${Name} PUBLIC "${Upper}_API=__attribute__((visibility(\"default\")))")
	target_compile_definitions(${Name} PRIVATE "UE_MODULE_NAME=\"${Name}\"")
	target_include_directories(${Name} PUBLIC "${ModuleDir}/Public" "${CMAKE_BINARY_DIR}/Plugins/${Name}/Inc")
	target_include_directories(${Name} PRIVATE "${ModuleDir}/Private")
	target_link_libraries(${Name} PUBLIC ${PublicDeps} PRIVATE ${PrivateDeps})
	set_target_properties(${Name} PROPERTIES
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
	set(Objects ${Name}WithoutDevAutomationTestsObjects)
	add_library(${Objects} OBJECT ${Sources})
	target_compile_definitions(${Objects} PRIVATE ${Definitions})
	target_include_directories(${Objects} PRIVATE ${Includes})
	target_link_libraries(${Objects} PRIVATE ${Links})
	set_target_properties(${Objects} PROPERTIES CXX_VISIBILITY_PRESET hidden KQ_WITHOUT_DEV_AUTOMATION_TESTS ON)
	# The header tool's outputs belong to the module's own target.
	add_dependencies(${Objects} ${Name})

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
