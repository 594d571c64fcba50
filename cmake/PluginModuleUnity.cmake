# A module compiled again as UBT compiles it by default: one unity file holding its generated
# sources first, then its own .cpp files ordered by path ignoring case. A plugin module gets one
# unity file whatever its size (the 32-file minimum is only for a project's Source/ folder), so
# every anonymous-namespace name and every macro of one file is seen by the files after it. The
# module's own target stays the per-file build, which is what -DisableUnity and BuildPlugin
# -StrictIncludes compile, and what adaptive unity compiles for the files being edited.
include_guard(GLOBAL)

# Adds the object library <Target>Unity (<Target>UnityWithoutDevAutomationTests with that option,
# compiled as a Test or Shipping target would be), with Target's sources, definitions, include
# folders, compile options and links. EXCLUDE_FROM_ALL leaves it out of the default build.
function(plugin_module_unity Target)
	cmake_parse_arguments(ARG "WITHOUT_DEV_AUTOMATION_TESTS;EXCLUDE_FROM_ALL" "" "" ${ARGN})
	get_target_property(Sources ${Target} SOURCES)
	get_target_property(SourceDir ${Target} SOURCE_DIR)
	set(Absolute "")
	foreach(Source IN LISTS Sources)
		get_filename_component(Source "${Source}" ABSOLUTE BASE_DIR "${SourceDir}")
		list(APPEND Absolute "${Source}")
	endforeach()
	set(Generated ${Absolute})
	list(FILTER Generated INCLUDE REGEX "\\.gen\\.cpp$")
	# The rest by path ignoring case, folded to upper case as .NET's ordinal comparison ignoring
	# case folds it ('_' sorts after the letters).
	set(Keyed "")
	foreach(Source IN LISTS Absolute)
		if(Source MATCHES "\\.cpp$" AND NOT Source MATCHES "\\.gen\\.cpp$")
			string(TOUPPER "${Source}" Key)
			list(APPEND Keyed "${Key}|${Source}")
		endif()
	endforeach()
	list(SORT Keyed)
	list(TRANSFORM Keyed REPLACE "^[^|]*\\|" "")
	set(Handwritten ${Keyed})

	set(Unity ${Target}Unity)
	if(ARG_WITHOUT_DEV_AUTOMATION_TESTS)
		set(Unity ${Target}UnityWithoutDevAutomationTests)
	endif()
	set(Exclude "")
	if(ARG_EXCLUDE_FROM_ALL)
		set(Exclude EXCLUDE_FROM_ALL)
	endif()
	add_library(${Unity} OBJECT ${Exclude} ${Generated} ${Handwritten})
	foreach(Property IN ITEMS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES COMPILE_OPTIONS LINK_LIBRARIES)
		get_target_property(Values ${Target} ${Property})
		if(Values)
			set_property(TARGET ${Unity} PROPERTY ${Property} "${Values}")
		endif()
	endforeach()
	# Batch size 0: every source in one file, in the order given above. UBT would cut a module of
	# more than twice 384 KiB into several files; one file is then the stricter test.
	set_target_properties(${Unity} PROPERTIES
		CXX_VISIBILITY_PRESET hidden
		UNITY_BUILD ON
		UNITY_BUILD_MODE BATCH
		UNITY_BUILD_BATCH_SIZE 0
		KQ_WITHOUT_DEV_AUTOMATION_TESTS ${ARG_WITHOUT_DEV_AUTOMATION_TESTS})
	if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
		# GCC warns when a class outside the anonymous namespace derives from one inside it, as
		# test classes do from a helper base in one TU. No engine toolchain is GCC, and Clang has
		# no such warning.
		target_compile_options(${Unity} PRIVATE -Wno-subobject-linkage)
	endif()
	if(Generated)
		# The header tool's outputs belong to the module's own target.
		add_dependencies(${Unity} ${Target})
	endif()
endfunction()
