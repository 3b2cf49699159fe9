# SPDX-License-Identifier: MIT
# Tavix.dll: the export table's names, undecorated, at their ordinals and
# nothing else, with an import library that C and C++ callers can link to.
include(TavixExports)

# The module definitions come from tavix_generate_exports. The import library
# binds the decorated symbols that stdcall callers compiled against
# <tavix/tavix.h> reference (_Strlen@4) to the undecorated names the DLL
# exports (Strlen); the linker's own import library would bind _Strlen.
function(tavix_windows_dll target)
    set(def_file ${CMAKE_CURRENT_BINARY_DIR}/Tavix.def)
    set_target_properties(${target} PROPERTIES PREFIX "" IMPORT_PREFIX "")
    # The symbol table serves only a debugger; a release DLL ships without it.
    target_link_options(${target} PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
    target_sources(${target} PRIVATE ${def_file})
    if(NOT CMAKE_SIZEOF_VOID_P EQUAL 4)  # no stdcall decoration off 32-bit x86
        return()
    endif()
    set(import_def ${CMAKE_CURRENT_BINARY_DIR}/Tavix-import.def)
    if(NOT CMAKE_DLLTOOL)
        find_program(CMAKE_DLLTOOL NAMES i686-w64-mingw32-dlltool dlltool REQUIRED)
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_DLLTOOL} --kill-at --input-def ${import_def} --dllname $<TARGET_FILE_NAME:${target}>
                --output-lib $<TARGET_LINKER_FILE:${target}>
        COMMENT "Import library of ${target} for stdcall callers"
        VERBATIM)
endfunction()
