# SPDX-License-Identifier: MIT
# Writes the export lists and the declarations for other languages from the
# preprocessed tables (see tavix_generate_exports in cmake/TavixExports.cmake).
#   cmake -DCPP=cc -DINCLUDE=bridge/include -DSOURCE=records.c -DOUT=dir
#         -DSTDCALL=ON|OFF -DSONAME=libTavix.so.1 -P generate.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TavixExports.cmake)

execute_process(COMMAND ${CPP} -E -P -x c -I${INCLUDE} ${SOURCE}
    OUTPUT_FILE ${OUT}/exports.i RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the preprocessor failed on ${SOURCE}")
endif()
tavix_read_records(${OUT}/exports.i t)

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

# --- Basic -----------------------------------------------------------------

# Kind to Basic: "ByVal|ByRef <name> As <type>", where the type Ptr is LongPtr
# under VBA7 and Long before it.
set(basic_BUF "ByVal buf As Ptr")
set(basic_CBUF "ByVal buf As Ptr")
set(basic_STR "ByVal str As String")
set(basic_CSTR "ByVal str As String")
set(basic_WSTR "ByVal wstr As Ptr")
set(basic_CWSTR "ByVal wstr As Ptr")
set(basic_CHAR "ByVal ch As Long")
set(basic_COUNT "ByVal count As Long")
set(basic_INT "ByVal number As Long")
set(basic_END "ByRef endCell As Ptr")
set(basic_WEND "ByRef endCell As Ptr")
set(basic_result_INT " As Long")
set(basic_result_COUNT " As Long")
set(basic_result_DOUBLE " As Double")
set(basic_result_BUF " As Ptr")
set(basic_result_STR " As Ptr")
set(basic_result_WSTR " As Ptr")
set(basic_result_NONE "")

# A Basic name starts with a letter: _Strrev is declared as Tvx_Strrev.
function(basic_name name out)
    if(name MATCHES "^_")
        set(${out} "Tvx${name}" PARENT_SCOPE)
    else()
        set(${out} "${name}" PARENT_SCOPE)
    endif()
endfunction()

# The parameter list; a name used twice is numbered (str1, str2).
function(basic_parameters kinds out)
    set(params)
    if(NOT kinds STREQUAL "VOID")
        string(REPLACE "," ";" kinds "${kinds}")
        set(seen)
        foreach(kind IN LISTS kinds)
            string(REGEX MATCH "^By[A-Za-z]+ ([A-Za-z]+)" _ "${basic_${kind}}")
            list(APPEND seen ${CMAKE_MATCH_1})
            set(number_${CMAKE_MATCH_1} 0)
        endforeach()
        foreach(kind IN LISTS kinds)
            set(param "${basic_${kind}}")
            string(REGEX MATCH "^By[A-Za-z]+ ([A-Za-z]+)" _ "${param}")
            set(word ${CMAKE_MATCH_1})
            set(same ${seen})
            list(FILTER same INCLUDE REGEX "^${word}$")
            list(LENGTH same uses)
            if(uses GREATER 1)
                math(EXPR number_${word} "${number_${word}}+1")
                string(REPLACE " ${word} " " ${word}${number_${word}} " param "${param}")
            endif()
            list(APPEND params "${param}")
        endforeach()
    endif()
    string(JOIN ", " text ${params})
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(bas "Attribute VB_Name = \"Tavix\"
' Declarations of the 74 exports of Tavix.dll, generated from its export
' table. One module serves 32-bit and 64-bit hosts: VBA7 declares addresses
' LongPtr, older hosts Long. Narrow strings go as String (Basic hands the
' library a temporary ANSI copy and copies it back); wide strings, buffers
' and results that are addresses go as addresses (StrPtr, VarPtr); an end
' cell is a LongPtr (Long) variable that receives an address.
Option Explicit

' Locale categories of Setlocale and Tvx_Wsetlocale
")
foreach(number name IN ZIP_LISTS t_CATEGORY_NUMBERS t_CATEGORY_NAMES)
    string(APPEND bas "Public Const LC_${name} As Long = ${number}\n")
endforeach()
string(APPEND bas "\n' Error numbers, as geterrno gives them, with their messages\n")
foreach(number name IN ZIP_LISTS t_ERROR_NUMBERS t_ERROR_NAMES)
    string(APPEND bas "Public Const ${name} As Long = ${number} ' ${t_MESSAGE_${number}}\n")
endforeach()
foreach(ordinal name result kinds IN ZIP_LISTS t_ORDINALS t_NAMES t_RESULTS t_ARGS)
    basic_name(${name} vb)
    set(alias "")
    if(NOT vb STREQUAL name)
        set(alias " Alias \"${name}\"")
    endif()
    if(result STREQUAL "NONE")
        set(what Sub)
    else()
        set(what Function)
    endif()
    basic_parameters("${kinds}" params)
    set(line "Declare @PtrSafe@${what} ${vb} Lib \"Tavix.dll\"${alias} (${params})${basic_result_${result}}")
    string(REPLACE "As Ptr" "As LongPtr" wide "${line}")
    string(REPLACE "@PtrSafe@" "PtrSafe " wide "${wide}")
    string(REPLACE "As Ptr" "As Long" narrow "${line}")
    string(REPLACE "@PtrSafe@" "" narrow "${narrow}")
    string(APPEND bas "
' ${name}, ordinal ${ordinal}: ${t_NOTE_${name}}
#If VBA7 Then
Public ${wide}
#Else
Public ${narrow}
#End If
")
endforeach()
string(REPLACE "\n" "\r\n" bas "${bas}")  # the Basic editors read CR LF only
file(WRITE ${OUT}/Tavix.bas "${bas}")

# --- Python ----------------------------------------------------------------

set(py_VOID "")
set(py_NONE "None")
set(py_BUF "c_void_p")
set(py_CBUF "c_void_p")
set(py_STR "POINTER(c_char)")
set(py_CSTR "c_char_p")
set(py_WSTR "POINTER(c_uint16)")
set(py_CWSTR "POINTER(c_uint16)")
set(py_CHAR "c_int32")
set(py_COUNT "c_uint32")
set(py_INT "c_int32")
set(py_END "POINTER(POINTER(c_char))")
set(py_WEND "POINTER(POINTER(c_uint16))")
set(py_DOUBLE "c_double")

set(py "\"\"\"The 74 exports of the Tavix bridge library, declared for ctypes.

Generated from the library's export table. Loads Tavix.dll on Windows (the
one of the interpreter's bitness) and ${SONAME} elsewhere, or the file that
the environment variable TAVIX_LIBRARY names. The exports keep their C types:
narrow strings are bytes or ctypes.create_string_buffer() buffers, wide
strings arrays of c_uint16 holding UTF-16 units ended by a 0 unit, end cells
pointers to a pointer (ctypes.byref of a POINTER(c_char) or POINTER(c_uint16)
variable); addresses come back as ctypes pointers, NULL when 0.
\"\"\"
import ctypes
import os
import sys
from ctypes import POINTER, c_char, c_char_p, c_double, c_int32, c_uint16, c_uint32, c_void_p

if sys.platform == \"win32\":
    # stdcall on 32-bit Windows, the one convention on 64-bit.
    _lib = ctypes.WinDLL(os.environ.get(\"TAVIX_LIBRARY\", \"Tavix.dll\"))
else:
    _lib = ctypes.CDLL(os.environ.get(\"TAVIX_LIBRARY\", \"${SONAME}\"))

# Locale categories of Setlocale and _Wsetlocale.
")
foreach(number name IN ZIP_LISTS t_CATEGORY_NUMBERS t_CATEGORY_NAMES)
    string(APPEND py "LC_${name} = ${number}\n")
endforeach()
string(APPEND py "\n# Error numbers, as geterrno gives them.\n")
foreach(number name IN ZIP_LISTS t_ERROR_NUMBERS t_ERROR_NAMES)
    string(APPEND py "${name} = ${number}  # ${t_MESSAGE_${number}}\n")
endforeach()
foreach(ordinal name result kinds IN ZIP_LISTS t_ORDINALS t_NAMES t_RESULTS t_ARGS)
    set(types)
    if(NOT kinds STREQUAL "VOID")
        string(REPLACE "," ";" kinds "${kinds}")
        foreach(kind IN LISTS kinds)
            list(APPEND types "${py_${kind}}")
        endforeach()
    endif()
    list(LENGTH types n)
    string(JOIN ", " types ${types})
    if(n EQUAL 1)
        string(APPEND types ",")
    endif()
    string(APPEND py "
# ${name}, ordinal ${ordinal}: ${t_NOTE_${name}}
${name} = _lib.${name}
${name}.argtypes = (${types})
${name}.restype = ${py_${result}}
")
endforeach()
file(WRITE ${OUT}/tavix.py "${py}")
