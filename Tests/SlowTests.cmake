# Read by CTest once the plugin tests are discovered (KestraneQORINTestNames holds their names).
# A test that takes most of the suite's time gets the label slow, so that `ctest -LE slow` is the
# quick loop, and a cost far above any other's, so that a parallel run starts it first instead of
# finishing on it alone.
set(KestraneQORINSlowTests Hardening.MillionRecordProjectGivesACompleteReport)
foreach(SlowTest IN LISTS KestraneQORINSlowTests)
	# CTest reads this file without the project's policies, so no IN_LIST.
	list(FIND KestraneQORINTestNames "${SlowTest}" SlowTestIndex)
	if(SlowTestIndex GREATER -1)
		set_tests_properties(${SlowTest} PROPERTIES LABELS slow COST 10000)
	elseif(KestraneQORINTestNames)
		# Renamed or removed: say so rather than let it run in the quick loop unnoticed.
		message(WARNING "Tests/SlowTests.cmake names ${SlowTest}, which KestraneQORINTests no longer has")
	endif()
endforeach()
