# SPDX-License-Identifier: MIT
# python/tavix/_exports.py of the package tavix, included by generate.cmake
# with the tables read into t_*. The raw ctypes functions take every address
# as c_void_p; the function of each export checks its arguments first (see
# python/tavix/_args.py) and then calls the raw one.

set(py_raw_BUF c_void_p)
set(py_raw_CBUF c_void_p)
set(py_raw_STR c_void_p)
set(py_raw_CSTR c_void_p)
set(py_raw_WSTR c_void_p)
set(py_raw_CWSTR c_void_p)
set(py_raw_CHAR c_int32)
set(py_raw_COUNT c_uint32)
set(py_raw_INT c_int32)
set(py_raw_END "POINTER(POINTER(c_char))")
set(py_raw_WEND "POINTER(POINTER(c_uint16))")
set(py_result_NONE None)
set(py_result_INT c_int32)
set(py_result_COUNT c_uint32)
set(py_result_DOUBLE c_double)
set(py_result_BUF c_void_p)
set(py_result_STR "POINTER(c_char)")
set(py_result_TEXT "POINTER(c_char)")
set(py_result_WSTR "POINTER(c_uint16)")
set(py_result_WTEXT "POINTER(c_uint16)")

# The check of each kind, and what its line in the docstring says.
set(py_check_BUF memory_out)
set(py_check_CBUF memory_in)
set(py_check_STR narrow_out)
set(py_check_CSTR narrow_in)
set(py_check_WSTR wide_out)
set(py_check_CWSTR wide_in)
set(py_check_END end_narrow)
set(py_check_WEND end_wide)
set(py_doc_BUF "writable memory")
set(py_doc_CBUF "memory")
set(py_doc_STR "writable narrow string")
set(py_doc_CSTR "narrow string")
set(py_doc_WSTR "writable wide string")
set(py_doc_CWSTR "wide string")
set(py_doc_CHAR "character")
set(py_doc_COUNT "count")
set(py_doc_INT "integer")
set(py_doc_END "end cell")
set(py_doc_WEND "end cell")

set(py "# SPDX-License-Identifier: MIT
\"\"\"The ${t_COUNT} exports, generated from the library's export table.\"\"\"
from ctypes import POINTER, c_char, c_double, c_int32, c_uint16, c_uint32, c_void_p

from . import _args as _a
from ._load import open_library

__version__ = \"${VERSION}\"
_c = open_library(\"${SONAME}\")

# Locale categories of Setlocale and _Wsetlocale.
")
set(all)
foreach(number name IN ZIP_LISTS t_CATEGORY_NUMBERS t_CATEGORY_NAMES)
    string(APPEND py "LC_${name} = ${number}\n")
    list(APPEND all LC_${name})
endforeach()
string(APPEND py "\n# Error numbers, as geterrno gives them.\n")
foreach(number name IN ZIP_LISTS t_ERROR_NUMBERS t_ERROR_NAMES)
    string(APPEND py "${name} = ${number}  # ${t_MESSAGE_${number}}\n")
    list(APPEND all ${name})
endforeach()

foreach(ordinal name result kinds IN ZIP_LISTS t_ORDINALS t_NAMES t_RESULTS t_ARGS)
    tavix_points_into_first(${result} "${kinds}" into)
    # A pointer that comes back keeps what it points into; an int cannot.
    set(keep ${into})
    if(result STREQUAL "BUF")
        set(keep FALSE)
    endif()
    string(REPLACE "," ";" kinds "${kinds}")
    list(REMOVE_ITEM kinds VOID)
    set(raw)
    set(args)
    set(docs)
    set(cell "")
    foreach(kind param IN ZIP_LISTS kinds t_PARAMS_${name})
        list(APPEND raw ${py_raw_${kind}})
        list(APPEND docs "${param}: ${py_doc_${kind}}")
        if(kind MATCHES "END")
            set(cell ", ${param}")
        endif()
        if(NOT DEFINED py_check_${kind})
            list(APPEND args ${param})
        elseif(keep AND NOT args)  # checked first, to be kept
            set(owner ${param})
            set(check_owner "    ${param} = _a.${py_check_${kind}}(${param}, \"${name}\", \"${param}\")\n")
            list(APPEND args ${param})
        else()
            list(APPEND args "_a.${py_check_${kind}}(${param}, \"${name}\", \"${param}\")")
        endif()
    endforeach()
    list(LENGTH raw n)
    list(JOIN raw ", " raw)
    if(n EQUAL 1)
        string(APPEND raw ",")
    endif()
    set(params "${t_PARAMS_${name}}")
    list(JOIN params ", " params)
    list(JOIN args ", " args)
    set(call "_c.${name}(${args})")
    if(into)
        list(GET docs 0 first)
        list(REMOVE_AT docs 0)
        list(INSERT docs 0 "${first}, which an address comes back into")
    endif()
    if(keep)
        set(call "${check_owner}    return _a.kept(${call}, ${owner}${cell})")
    else()
        set(call "    return ${call}")
    endif()
    list(JOIN docs "; " docs)
    if(docs)
        set(docs "\n\n    ${docs}.\n    ")
    endif()
    string(APPEND py "

_c.${name}.argtypes = (${raw})
_c.${name}.restype = ${py_result_${result}}


def ${name}(${params}):
    \"\"\"${t_NOTE_${name}} (ordinal ${ordinal})${docs}\"\"\"
${call}
")
    list(APPEND all ${name})
endforeach()
list(JOIN all "\",\n    \"" all)
string(APPEND py "\n\n__all__ = [\n    \"${all}\",\n]\n")
file(WRITE ${OUT}/python/tavix/_exports.py "${py}")
