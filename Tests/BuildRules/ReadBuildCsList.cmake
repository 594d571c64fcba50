# Prints what the plugin build's Build.cs reader takes from BUILD_CS's list LIST, or stops as it does.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/PluginModule.cmake")
read_build_cs_list("${BUILD_CS}" "${LIST}" Names)
list(JOIN Names "," Shown)
message(STATUS "names: ${Shown}")
