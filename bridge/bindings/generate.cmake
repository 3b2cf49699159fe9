# SPDX-License-Identifier: MIT
# Writes the export lists and the declarations for other languages from the
# preprocessed tables (see tavix_generate_exports in cmake/TavixExports.cmake).
#   cmake -DCPP=cc -DINCLUDE=bridge/include -DSOURCE=records.c -DOUT=dir
#         -DSTDCALL=ON|OFF -DSONAME=libTavix.so.1 -DVERSION=1.0.0 -P generate.cmake
# Parameter names come from the prototypes of <tavix/tavix.h>.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TavixExports.cmake)

execute_process(COMMAND ${CPP} -E -P -x c -I${INCLUDE} ${SOURCE}
    OUTPUT_FILE ${OUT}/exports.i RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the preprocessor failed on ${SOURCE}")
endif()
tavix_read_records(${OUT}/exports.i t)
tavix_read_parameter_names(${INCLUDE}/tavix/tavix.h t ${t_NAMES})
list(LENGTH t_NAMES t_COUNT)

# --- Export lists ----------------------------------------------------------

# The stdcall decoration counts the argument bytes: one 32-bit word each.
function(argument_bytes kinds out)
    if(kinds STREQUAL "VOID")
        set(${out} 0 PARENT_SCOPE)
    else()
        string(REPLACE "," ";" kinds "${kinds}")
        list(LENGTH kinds n)
        math(EXPR bytes "${n} * 4")
        set(${out} ${bytes} PARENT_SCOPE)
    endif()
endfunction()

set(map "{\n  global:\n")
set(def "LIBRARY Tavix\nEXPORTS\n")
set(import_def "LIBRARY Tavix.dll\nEXPORTS\n")
foreach(ordinal name kinds IN ZIP_LISTS t_ORDINALS t_NAMES t_ARGS)
    argument_bytes("${kinds}" bytes)
    string(APPEND map "    ${name};\n")
    if(STDCALL)  # the undecorated name bound to the decorated internal symbol
        string(APPEND def "    ${name}=${name}@${bytes} @${ordinal}\n")
    else()
        string(APPEND def "    ${name} @${ordinal}\n")
    endif()
    string(APPEND import_def "    ${name}@${bytes} @${ordinal}\n")
endforeach()
string(APPEND map "  local:\n    *;\n};\n")
file(WRITE ${OUT}/tavix.map "${map}")
file(WRITE ${OUT}/Tavix.def "${def}")
file(WRITE ${OUT}/Tavix-import.def "${import_def}")

# --- Declarations for other languages -------------------------------------

include(${CMAKE_CURRENT_LIST_DIR}/basic.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/python.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/dotnet.cmake)
