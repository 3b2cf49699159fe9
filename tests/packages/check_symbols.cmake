# SPDX-License-Identifier: MIT
# The symbols file of libtavix1 lists exactly the exports of the export table,
# and dpkg-gensymbols finds exactly those in the built library, as the package
# build does: an export added or removed without the file saying so fails.
#   cmake -DRECORDS=exports.i -DSYMBOLS=debian/libtavix1.symbols -DLIBRARY=libTavix.so.1
#         -DVERSION=1.0.0 -P check_symbols.cmake
# A new export goes into the file as " Name@Base <the version that brings it>".
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TavixExports.cmake)
tavix_read_records(${RECORDS} t)

file(STRINGS ${SYMBOLS} lines)
list(GET lines 0 head)
if(NOT head MATCHES "^libTavix\\.so\\.1 libtavix1 #MINVER#$")
    message(FATAL_ERROR "${SYMBOLS} starts with \"${head}\", not the library's SONAME and package")
endif()
set(listed "")
foreach(line IN LISTS lines)
    if(line MATCHES "^ ([A-Za-z_][A-Za-z0-9_]*)@Base [0-9.~+-]+$")
        list(APPEND listed ${CMAKE_MATCH_1})
    endif()
endforeach()
set(missing ${t_NAMES})
list(REMOVE_ITEM missing ${listed})
set(extra ${listed})
list(REMOVE_ITEM extra ${t_NAMES})
if(missing OR extra)
    message(FATAL_ERROR "${SYMBOLS} and the export table differ: not in the file: ${missing}; not in the table: ${extra}")
endif()

# dpkg-gensymbols reads debian/ of the source folder.
cmake_path(GET SYMBOLS PARENT_PATH debian)
cmake_path(GET debian PARENT_PATH source)
execute_process(COMMAND dpkg-gensymbols -q -c4 -plibtavix1 -v${VERSION} -e${LIBRARY} -I${SYMBOLS} -O/dev/null
    WORKING_DIRECTORY ${source} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-gensymbols finds other exports in ${LIBRARY} than ${SYMBOLS} lists:\n${out}")
endif()
list(LENGTH listed n)
message(STATUS "${n} exports: the table, ${SYMBOLS} and the library agree")
