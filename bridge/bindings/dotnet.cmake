# SPDX-License-Identifier: MIT
# Tavix.cs, included by generate.cmake with the tables read into t_*. The
# class's fixed part (the buffer type and the text helpers) is
# dotnet_class.cs.in; this writes the constants and the declarations into it.

# Words C# reserves that a C parameter name may be; such a name is written
# with "@" (@base).
set(cs_reserved abstract as base bool break byte case catch char checked class const continue decimal
    default delegate do double else enum event explicit extern false finally fixed float for foreach goto
    if implicit in int interface internal is lock long namespace new null object operator out override
    params private protected public readonly ref return sbyte sealed short sizeof stackalloc static string
    struct switch this throw true try typeof uint ulong unchecked unsafe ushort using virtual void volatile
    while)

# The parameter of one kind. An argument an address comes back into is an
# IntPtr to memory that stays put (a Tavix.Buffer): a marshalled array or
# string crosses as a copy, or is pinned for that call alone.
function(cs_param kind name into out)
    if(name IN_LIST cs_reserved)
        set(name "@${name}")
    endif()
    if(kind MATCHES "^(CHAR|INT)$")
        set(type int)
    elseif(kind STREQUAL "COUNT")
        set(type uint)
    elseif(kind MATCHES "END")
        set(type "out IntPtr")
    elseif(into OR kind MATCHES "BUF$")
        set(type IntPtr)
    elseif(kind STREQUAL "CSTR")
        set(type "byte[]")
    elseif(kind STREQUAL "STR")
        set(type "[In, Out] byte[]")
    elseif(kind STREQUAL "CWSTR")
        set(type "[MarshalAs(UnmanagedType.LPWStr)] string")
    elseif(kind STREQUAL "WSTR")
        set(type "[In, Out] char[]")
    else()
        message(FATAL_ERROR "no C# form of the kind ${kind}")
    endif()
    set(${out} "${type} ${name}" PARENT_SCOPE)
endfunction()

set(cs_result_NONE void)
set(cs_result_INT int)
set(cs_result_COUNT uint)
set(cs_result_DOUBLE double)
foreach(kind BUF STR WSTR TEXT WTEXT)
    set(cs_result_${kind} IntPtr)
endforeach()

set(constants "    // Locale categories of Setlocale and _Wsetlocale\n")
foreach(number name IN ZIP_LISTS t_CATEGORY_NUMBERS t_CATEGORY_NAMES)
    string(APPEND constants "    public const int LC_${name} = ${number};\n")
endforeach()
string(APPEND constants "\n    // Error numbers, as geterrno gives them\n")
foreach(number name IN ZIP_LISTS t_ERROR_NUMBERS t_ERROR_NAMES)
    string(APPEND constants "    public const int ${name} = ${number}; // ${t_MESSAGE_${number}}\n")
endforeach()

set(declarations "")
foreach(ordinal name result kinds IN ZIP_LISTS t_ORDINALS t_NAMES t_RESULTS t_ARGS)
    tavix_points_into_first(${result} "${kinds}" into)
    string(REPLACE "," ";" kinds "${kinds}")
    list(REMOVE_ITEM kinds VOID)
    set(params)
    foreach(kind c_name IN ZIP_LISTS kinds t_PARAMS_${name})
        cs_param(${kind} ${c_name} ${into} param)
        list(APPEND params "${param}")
        set(into FALSE)
    endforeach()
    list(JOIN params ", " params)
    set(note "${t_NOTE_${name}}")
    string(REPLACE "&" "&amp;" note "${note}")
    string(REPLACE "<" "&lt;" note "${note}")
    string(REPLACE ">" "&gt;" note "${note}")
    string(APPEND declarations "
    /// <summary>${note} Ordinal ${ordinal}.</summary>
    [DllImport(Library, CallingConvention = Convention, CharSet = CharSet.Unicode, ExactSpelling = true)]
    public static extern ${cs_result_${result}} ${name}(${params});
")
endforeach()

set(TAVIX_CS_COUNT ${t_COUNT})
set(TAVIX_CS_CONSTANTS "${constants}")
set(TAVIX_CS_DECLARATIONS "${declarations}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/dotnet_class.cs.in ${OUT}/Tavix.cs @ONLY)
