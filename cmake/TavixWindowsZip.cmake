# SPDX-License-Identifier: MIT
# The Windows deliverable as one zip:
#   x86/  Tavix.dll, Tavix.lib (import library), Tavix.def   from a 32-bit build
#   x64/  the same                                           from a 64-bit build
#   include/tavix/  the public headers
#   Tavix.bas, Tavix.cs, tavix/   the modules for Basic, .NET and Python
#   README.txt, LICENSE
# with whichever of the two builds are given.
#
# Included by a Windows build: each tree writes windows-zip.cmake, naming its
# files, and gets the target `windows-zip` (this tree, plus the trees in
# TAVIX_WINDOWS_ZIP_WITH). As a script:
#   cmake -DBUILDS="build-win32;build-win64" -DOUTPUT=Tavix-windows.zip -P cmake/TavixWindowsZip.cmake
# (scripts/windows-zip.sh wraps it).

# Files and folders that sit beside README.txt at the zip's top: paths in the
# source tree, or in a build tree (the first tree that has one wins). A
# missing one is an error.
set(TAVIX_ZIP_TOP_FILES LICENSE bridge/Tavix.bas bridge/Tavix.cs bridge/python/tavix)

if(NOT CMAKE_SCRIPT_MODE_FILE)
    # What this tree contributes, as generated paths.
    set(manifest ${PROJECT_BINARY_DIR}/windows-zip.cmake)
    get_target_property(sources Tavix SOURCES)
    list(FILTER sources INCLUDE REGEX "/Tavix\\.def$")
    math(EXPR bits "${CMAKE_SIZEOF_VOID_P} * 8")
    set(arch x64)
    if(bits EQUAL 32)
        set(arch x86)
    endif()
    file(GENERATE OUTPUT ${manifest} CONTENT
"set(zip_arch ${arch})
set(zip_dll [[$<TARGET_FILE:Tavix>]])
set(zip_import [[$<TARGET_LINKER_FILE:Tavix>]])
set(zip_def [[${sources}]])
set(zip_source [[${PROJECT_SOURCE_DIR}]])
")
    set(TAVIX_WINDOWS_ZIP_WITH "" CACHE STRING "Other Windows build trees whose DLL the windows-zip target adds")
    add_custom_target(windows-zip
        COMMAND ${CMAKE_COMMAND} "-DBUILDS=${PROJECT_BINARY_DIR};${TAVIX_WINDOWS_ZIP_WITH}"
                -DOUTPUT=${PROJECT_BINARY_DIR}/Tavix-windows.zip -P ${CMAKE_CURRENT_LIST_FILE}
        DEPENDS Tavix
        COMMENT "Tavix-windows.zip"
        VERBATIM)
    return()
endif()

cmake_minimum_required(VERSION 3.25)
if(NOT BUILDS OR NOT OUTPUT)
    message(FATAL_ERROR "usage: cmake -DBUILDS=<tree>[;<tree>] -DOUTPUT=<file.zip> -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()
get_filename_component(OUTPUT ${OUTPUT} ABSOLUTE)
set(stage ${OUTPUT}.d)
file(REMOVE_RECURSE ${stage})
set(seen "")
set(trees "")
foreach(tree IN LISTS BUILDS)
    if(tree STREQUAL "")
        continue()
    endif()
    get_filename_component(tree ${tree} ABSOLUTE)
    if(NOT EXISTS ${tree}/windows-zip.cmake)
        message(FATAL_ERROR "${tree} is not a configured Windows build of Tavix")
    endif()
    include(${tree}/windows-zip.cmake)
    if(zip_arch IN_LIST seen)
        message(FATAL_ERROR "two builds for ${zip_arch}")
    endif()
    list(APPEND seen ${zip_arch})
    list(APPEND trees ${tree})
    foreach(file IN ITEMS ${zip_dll} ${zip_import} ${zip_def})
        if(NOT EXISTS ${file})
            message(FATAL_ERROR "${file} is missing: build ${tree} first")
        endif()
    endforeach()
    file(COPY ${zip_dll} ${zip_def} DESTINATION ${stage}/${zip_arch})
    # The name other Windows linkers look for; MinGW's takes it as well.
    file(COPY_FILE ${zip_import} ${stage}/${zip_arch}/Tavix.lib)
endforeach()

file(COPY ${zip_source}/bridge/include/tavix DESTINATION ${stage}/include)
file(COPY_FILE ${zip_source}/cmake/windows/README.txt ${stage}/README.txt)
foreach(top IN LISTS TAVIX_ZIP_TOP_FILES)
    set(found "")
    foreach(dir IN ITEMS ${zip_source} ${trees})
        if(NOT found AND EXISTS ${dir}/${top})
            set(found ${dir}/${top})
        endif()
    endforeach()
    if(NOT found)
        message(FATAL_ERROR "${top} is in no build tree and not in the sources")
    endif()
    file(COPY ${found} DESTINATION ${stage} PATTERN __pycache__ EXCLUDE)
endforeach()

file(REMOVE ${OUTPUT})
file(GLOB entries RELATIVE ${stage} ${stage}/*)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUTPUT} --format=zip ${entries}
    WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${stage})
list(JOIN seen ", " archs)
message(STATUS "${OUTPUT}: ${archs}")
