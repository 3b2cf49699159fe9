# SPDX-License-Identifier: MIT
# The export lists and the declarations for other languages, all generated at
# build time from the tables of bridge/include/tavix/exports.h and errors.h
# through the preprocessor (bridge/bindings/records.c), so any layout of
# those headers serves; the declarations take their parameter names from the
# prototypes of tavix.h.
set(TAVIX_BINDINGS_DIR ${CMAKE_CURRENT_LIST_DIR}/../bridge/bindings)
cmake_path(NORMAL_PATH TAVIX_BINDINGS_DIR)

# tavix_read_records(<preprocessed records> <prefix>) sets <prefix>_ORDINALS,
# _NAMES, _RESULTS and _ARGS (kinds joined by commas) of the exports in table
# order, <prefix>_CATEGORY_NUMBERS and _NAMES, <prefix>_ERROR_NUMBERS and
# _NAMES of the named error numbers, <prefix>_MESSAGE_<number> for every
# number and <prefix>_NOTE_<name> for every export.
function(tavix_read_records file prefix)
    file(READ ${file} text)
    string(REPLACE ";" "@semicolon@" text "${text}")  # texts may hold them; lists may not
    set(ordinals)
    set(names)
    set(results)
    set(args)
    string(REGEX MATCHALL "tvx_export +[0-9]+ +[A-Za-z_]+ +[A-Z]+ +\\([A-Z, ]*\\) +\"[^\"]*\"" rows "${text}")
    foreach(row IN LISTS rows)
        string(REGEX MATCH "tvx_export +([0-9]+) +([A-Za-z_]+) +([A-Z]+) +\\(([A-Z, ]*)\\) +\"([^\"]*)\"" _ "${row}")
        list(APPEND ordinals ${CMAKE_MATCH_1})
        list(APPEND names ${CMAKE_MATCH_2})
        list(APPEND results ${CMAKE_MATCH_3})
        string(REPLACE " " "" kinds "${CMAKE_MATCH_4}")
        list(APPEND args "${kinds}")
        string(REPLACE "@semicolon@" ";" note "${CMAKE_MATCH_5}")
        set(${prefix}_NOTE_${CMAKE_MATCH_2} "${note}" PARENT_SCOPE)
    endforeach()
    if(NOT names)
        message(FATAL_ERROR "no exports in ${file}")
    endif()
    set(category_numbers)
    set(category_names)
    string(REGEX MATCHALL "tvx_category +[0-9]+ +[A-Z]+" rows "${text}")
    foreach(row IN LISTS rows)
        string(REGEX MATCH "tvx_category +([0-9]+) +([A-Z]+)" _ "${row}")
        list(APPEND category_numbers ${CMAKE_MATCH_1})
        list(APPEND category_names ${CMAKE_MATCH_2})
    endforeach()
    set(error_numbers)
    set(error_names)
    string(REGEX MATCHALL "tvx_error +[0-9]+ +[A-Z0-9]* *\"[^\"]*\"" rows "${text}")
    foreach(row IN LISTS rows)
        string(REGEX MATCH "tvx_error +([0-9]+) +([A-Z0-9]*) *\"([^\"]*)\"" _ "${row}")
        if(CMAKE_MATCH_2)
            list(APPEND error_numbers ${CMAKE_MATCH_1})
            list(APPEND error_names ${CMAKE_MATCH_2})
        endif()
        string(REPLACE "@semicolon@" ";" message "${CMAKE_MATCH_3}")
        set(${prefix}_MESSAGE_${CMAKE_MATCH_1} "${message}" PARENT_SCOPE)
    endforeach()
    set(${prefix}_ORDINALS ${ordinals} PARENT_SCOPE)
    set(${prefix}_NAMES ${names} PARENT_SCOPE)
    set(${prefix}_RESULTS ${results} PARENT_SCOPE)
    set(${prefix}_ARGS ${args} PARENT_SCOPE)
    set(${prefix}_CATEGORY_NUMBERS ${category_numbers} PARENT_SCOPE)
    set(${prefix}_CATEGORY_NAMES ${category_names} PARENT_SCOPE)
    set(${prefix}_ERROR_NUMBERS ${error_numbers} PARENT_SCOPE)
    set(${prefix}_ERROR_NAMES ${error_names} PARENT_SCOPE)
endfunction()

# tavix_read_parameter_names(<header> <prefix> <names...>) sets
# <prefix>_PARAMS_<name> to the parameter names of each export's prototype in
# the public header, in order, so other languages name them as C does.
function(tavix_read_parameter_names header prefix)
    file(READ ${header} text)
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    foreach(name IN LISTS ARGN)
        if(NOT text MATCHES "TAVIX_CALL[ \t\n]+${name}[ \t\n]*\\(([^)]*)\\)")
            message(FATAL_ERROR "${header} has no prototype of ${name}")
        endif()
        string(REGEX REPLACE "[ \t\n]+" " " list "${CMAKE_MATCH_1}")
        string(STRIP "${list}" list)
        set(params)
        if(NOT list STREQUAL "void")
            string(REPLACE "," ";" list "${list}")
            foreach(param IN LISTS list)
                if(NOT param MATCHES "([A-Za-z_][A-Za-z0-9_]*) *$")
                    message(FATAL_ERROR "${name} in ${header}: a parameter without a name")
                endif()
                list(APPEND params ${CMAKE_MATCH_1})
            endforeach()
        endif()
        set(${prefix}_PARAMS_${name} ${params} PARENT_SCOPE)
    endforeach()
endfunction()

# tavix_points_into_first(<result> <kinds> <out>) sets <out> to TRUE when the
# export hands back an address into its first argument, through its result
# (BUF, STR, WSTR) or an end cell, as exports.h states. Such an argument must
# be memory the caller keeps, never a temporary copy made for the call.
function(tavix_points_into_first result kinds out)
    set(into FALSE)
    if(result MATCHES "^(BUF|STR|WSTR)$" OR kinds MATCHES "END")
        if(NOT kinds MATCHES "^C?(BUF|STR|WSTR)(,|$)")
            message(FATAL_ERROR "an address result or end cell with no address first: (${kinds})")
        endif()
        set(into TRUE)
    endif()
    set(${out} ${into} PARENT_SCOPE)
endfunction()

# tavix_generate_exports(<folder>) writes into <folder>: exports.i (the
# preprocessed records, which the export checks read), tavix.map (ELF version
# script), Tavix.def (module definition), Tavix-import.def (import library of
# stdcall callers), Tavix.bas, Tavix.cs and python/, which holds the package
# tavix and its pyproject.toml. Sets TAVIX_EXPORT_RECORDS.
function(tavix_generate_exports dir)
    set(outputs exports.i tavix.map Tavix.def Tavix-import.def Tavix.bas Tavix.cs python/tavix/_exports.py)
    list(TRANSFORM outputs PREPEND ${dir}/)
    if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
        set(stdcall ON)
    else()
        set(stdcall OFF)
    endif()
    # The package's written part beside its generated one.
    foreach(file IN ITEMS __init__.py _args.py _load.py _text.py)
        configure_file(${TAVIX_BINDINGS_DIR}/python/tavix/${file} ${dir}/python/tavix/${file} COPYONLY)
    endforeach()
    configure_file(${TAVIX_BINDINGS_DIR}/python/pyproject.toml.in ${dir}/python/pyproject.toml @ONLY)
    set(include ${PROJECT_SOURCE_DIR}/bridge/include)
    set(generator generate.cmake basic.cmake basic_helpers.bas.in python.cmake dotnet.cmake dotnet_class.cs.in)
    list(TRANSFORM generator PREPEND ${TAVIX_BINDINGS_DIR}/)
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -DCPP=${CMAKE_C_COMPILER} -DINCLUDE=${include}
                -DSOURCE=${TAVIX_BINDINGS_DIR}/records.c -DOUT=${dir} -DSTDCALL=${stdcall}
                -DSONAME=libTavix.so.${PROJECT_VERSION_MAJOR} -DVERSION=${PROJECT_VERSION}
                -P ${TAVIX_BINDINGS_DIR}/generate.cmake
        DEPENDS ${TAVIX_BINDINGS_DIR}/records.c ${generator} ${include}/tavix/exports.h
                ${include}/tavix/errors.h ${include}/tavix/tavix.h ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
        COMMENT "Export lists and declarations from the export table"
        VERBATIM)
    set(TAVIX_EXPORT_RECORDS ${dir}/exports.i CACHE INTERNAL "the preprocessed export table")
endfunction()
