# SPDX-License-Identifier: MIT
# Builds the Windows zip from one build tree and checks its listing.
#   cmake -DTREE=<build> -DARCH=x86|x64 -DWORK=<folder> -P check_windows_zip.cmake
set(zip ${WORK}/Tavix-windows.zip)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -DBUILDS=${TREE} -DOUTPUT=${zip} -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/TavixWindowsZip.cmake
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the zip failed:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zip} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" listing "${listing}")
list(FILTER listing EXCLUDE REGEX "/$")
list(SORT listing)
set(expected README.txt Tavix.bas tavix.py include/tavix/errors.h include/tavix/exports.h include/tavix/tavix.h ${ARCH}/Tavix.def ${ARCH}/Tavix.dll ${ARCH}/Tavix.lib)
list(SORT expected)
if(NOT listing STREQUAL expected)
    message(FATAL_ERROR "the zip holds\n  ${listing}\nnot\n  ${expected}")
endif()
# The import library is the one the tree links against, not a copy of the DLL.
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY)
file(READ ${WORK}/${ARCH}/Tavix.lib head LIMIT 8)
if(NOT head STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${ARCH}/Tavix.lib is not an import library")
endif()
message(STATUS "${zip}: ${listing}")
