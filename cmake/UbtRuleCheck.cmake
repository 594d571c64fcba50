# What the per-file UBT rule checks share: SOURCES arrives separated by '|', as the test command
# line would split on ';', and a breach ends the check with UBT's own lines.
string(REPLACE "|" ";" SOURCES "${SOURCES}")

function(fail_if_ubt_rule_broken Failures)
	if(Failures)
		# As plain text: CMake would wrap an error message, and IDEs read these lines as UBT's.
		message(NOTICE "${Failures}")
		message(FATAL_ERROR "the module breaks a UBT rule")
	endif()
endfunction()
