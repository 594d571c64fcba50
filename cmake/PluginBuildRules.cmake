# The two rules UBT applies to a module's files before it compiles any of them, as CTest tests over
# the files the module's target compiles.
include_guard(GLOBAL)

function(plugin_module_build_rules Name)
	get_target_property(Sources ${Name} SOURCES)
	get_target_property(ModuleDir ${Name} KQ_MODULE_DIR)
	list(FILTER Sources INCLUDE REGEX "\\.cpp$")
	# '|' rather than ';', which the test command line would split on.
	string(JOIN "|" Joined ${Sources})
	add_test(NAME ${Name}EachFileWithAHeaderOfItsNameIncludesItFirst
		COMMAND "${CMAKE_COMMAND}" "-DMODULE_DIR=${ModuleDir}" "-DSOURCES=${Joined}" -P "${CMAKE_SOURCE_DIR}/cmake/CheckFirstInclude.cmake")
	add_test(NAME ${Name}NoTwoCompiledFilesShareAFileNameIgnoringCase
		COMMAND "${CMAKE_COMMAND}" "-DMODULE=${Name}" "-DSOURCES=${Joined}" -P "${CMAKE_SOURCE_DIR}/cmake/CheckUniqueFileNames.cmake")
endfunction()
