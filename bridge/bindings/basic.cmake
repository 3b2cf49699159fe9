# SPDX-License-Identifier: MIT
# Tavix.bas, included by generate.cmake with the tables read into t_*.
# Addresses are written "Ptr": LongPtr under VBA7, Long in older hosts.

# Words Basic reserves that a C parameter name may be; such a name gets a
# trailing "_".
set(basic_reserved and as boolean byref byte byval call case const currency date declare dim do double
    each else elseif empty end enum eqv erase error event exit false for friend function get global gosub
    goto if imp implements in integer is let lib like long longlong longptr loop lset me mod new next not
    nothing null on option optional or paramarray preserve private property public raiseevent redim rem
    resume return rset select set single static step stop string sub then to true type typeof until
    variant wend while with withevents xor)

function(basic_param_name name out)
    string(TOLOWER ${name} lower)
    if(lower IN_LIST basic_reserved)
        string(APPEND name _)
    endif()
    set(${out} ${name} PARENT_SCOPE)
endfunction()

# "ByVal <name> As <type>" for one argument. A narrow string that the
# library writes, or hands an address back into, is the address of a Byte
# array the caller keeps: a String crosses as a temporary ANSI copy.
function(basic_param kind name into out)
    if(kind MATCHES "^(CHAR|COUNT|INT)$")
        set(form "ByVal ${name} As Long")
    elseif(kind MATCHES "END")
        set(form "ByRef ${name} As Ptr")
    elseif(kind STREQUAL "CSTR" AND NOT into)
        set(form "ByVal ${name} As String")
    else()
        set(form "ByVal ${name} As Ptr")
    endif()
    set(${out} "${form}" PARENT_SCOPE)
endfunction()

set(basic_result_INT " As Long")
set(basic_result_COUNT " As Long")
set(basic_result_DOUBLE " As Double")
set(basic_result_NONE "")
foreach(kind BUF STR WSTR TEXT WTEXT)
    set(basic_result_${kind} " As Ptr")
endforeach()

# The comment line that says how each narrow argument crosses, and why.
function(basic_narrow_comment kinds params into out)
    set(parts)
    set(first TRUE)
    foreach(kind name IN ZIP_LISTS kinds params)
        if(kind STREQUAL "CSTR" AND NOT (first AND into))
            list(APPEND parts "${name}: String (nothing points into it)")
        elseif(kind MATCHES "^C?STR$" AND first AND into)
            list(APPEND parts "${name}: address of a Byte array (an address into it comes back)")
        elseif(kind STREQUAL "STR")
            list(APPEND parts "${name}: address of a Byte array (it receives bytes, not text)")
        endif()
        set(first FALSE)
    endforeach()
    set(line "")
    if(parts)
        list(JOIN parts "; " line)
        set(line "' Narrow: ${line}.\n")
    endif()
    set(${out} "${line}" PARENT_SCOPE)
endfunction()

# The two branches of one declaration or procedure head.
function(basic_branches line out)
    string(REPLACE "As Ptr" "As LongPtr" modern "${line}")
    string(REPLACE "Declare " "Declare PtrSafe " modern "${modern}")
    string(REPLACE "As Ptr" "As Long" legacy "${line}")
    set(${out} "#If VBA7 Then\n${modern}\n#Else\n${legacy}\n#End If\n" PARENT_SCOPE)
endfunction()

set(bas "Attribute VB_Name = \"Tavix\"
' SPDX-License-Identifier: MIT
' The ${t_COUNT} exports of Tavix.dll, generated from its export table, with
' its locale categories, its error numbers and a few helpers.
'
' Which DLL: the one of the host's bitness, whatever Windows is: 32-bit
' Office and Visual Basic 6 load x86\\Tavix.dll, 64-bit Office x64\\Tavix.dll
' (#If Win64 tells them apart). Under VBA7 every Declare is PtrSafe and every
' address LongPtr; older hosts get Long.
'
' Where the host looks: Lib \"Tavix.dll\" is found as Windows finds a DLL by
' name: the folder of the host program (that of EXCEL.EXE, not the
' workbook's), the system folders, the current folder, then PATH. Either
' write the DLL's full path in each Lib (\"C:\\Tavix\\x64\\Tavix.dll\"), or make
' its folder the current one (ChDrive, ChDir) before the first call; once
' loaded it stays loaded.
'
' Narrow text: Basic hands a String argument over as a temporary copy in the
' system's ANSI code page and copies it back after the call, while the
' library reads narrow text in the code page of its own LC_CTYPE (\"C\", byte
' for byte, until Setlocale changes it: Setlocale(LC_ALL, \"\") takes the
' user's locale). Where the library writes, or hands back an address into,
' a narrow argument, that argument is the address of a Byte array you keep
' (VarPtr(bytes(0)), made with TavixAnsi); only where neither happens is it
' a String. The line above each declaration says which. Wide text is the
' address of a String variable you keep (StrPtr); an end cell is a LongPtr
' variable that receives an address into the text.
'
' Names: the C header's parameter names, with a trailing \"_\" where Basic
' reserves the word (end_); a name that starts with \"_\" gets \"Tvx\"
' before it (Tvx_Strrev for _Strrev).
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
    set(vb ${name})
    set(alias "")
    if(name MATCHES "^_")
        set(vb Tvx${name})
        set(alias " Alias \"${name}\"")
    endif()
    set(what Function)
    if(result STREQUAL "NONE")
        set(what Sub)
    endif()
    tavix_points_into_first(${result} "${kinds}" into)
    string(REPLACE "," ";" kinds "${kinds}")
    list(REMOVE_ITEM kinds VOID)
    set(names)
    set(params)
    set(first ${into})
    foreach(kind c_name IN ZIP_LISTS kinds t_PARAMS_${name})
        basic_param_name(${c_name} param_name)
        basic_param(${kind} ${param_name} ${first} param)
        list(APPEND names ${param_name})
        list(APPEND params "${param}")
        set(first FALSE)
    endforeach()
    list(JOIN params ", " params)
    basic_narrow_comment("${kinds}" "${names}" ${into} narrow)
    basic_branches("Public Declare ${what} ${vb} Lib \"Tavix.dll\"${alias} (${params})${basic_result_${result}}" decl)
    string(APPEND bas "\n' ${name}, ordinal ${ordinal}: ${t_NOTE_${name}}\n${narrow}${decl}")
endforeach()

# The helpers, after their own opening comment; a line "#Ptr <code>" there
# becomes the two branches of <code>.
file(READ ${CMAKE_CURRENT_LIST_DIR}/basic_helpers.bas.in helpers)
string(FIND "${helpers}" "\n\n" start)
math(EXPR start "${start} + 2")
string(SUBSTRING "${helpers}" ${start} -1 helpers)
string(REGEX MATCHALL "#Ptr [^\n]*" heads "${helpers}")
foreach(head IN LISTS heads)
    string(REGEX REPLACE "^#Ptr " "" line "${head}")
    basic_branches("${line}" both)
    string(REGEX REPLACE "\n$" "" both "${both}")
    string(REPLACE "${head}" "${both}" helpers "${helpers}")
endforeach()
string(APPEND bas "\n${helpers}")
string(REPLACE "\n" "\r\n" bas "${bas}")  # the Basic editors read CR LF only
file(WRITE ${OUT}/Tavix.bas "${bas}")
