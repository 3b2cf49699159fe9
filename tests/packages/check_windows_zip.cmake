# SPDX-License-Identifier: MIT
# Builds the Windows zip from one build tree and checks its listing, and that
# the Python package in it picks the zip's DLL by the headers of the real file.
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
set(expected README.txt LICENSE Tavix.bas Tavix.cs include/tavix/errors.h include/tavix/exports.h include/tavix/tavix.h
    tavix/__init__.py tavix/_args.py tavix/_exports.py tavix/_load.py tavix/_text.py
    ${ARCH}/Tavix.def ${ARCH}/Tavix.dll ${ARCH}/Tavix.lib)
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

# The package's loader, as a Windows Python of this bitness runs it, finds
# the DLL beside it (only the opening is simulated: there is no Windows
# Python here) and passes it over for the other bitness.
find_program(PYTHON python3 REQUIRED)
if(ARCH STREQUAL "x86")
    set(bits 32)
    set(other 64)
else()
    set(bits 64)
    set(other 32)
endif()
set(script [=[
import importlib.util, os, sys
root, bits, other, arch = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
spec = importlib.util.spec_from_file_location("load", os.path.join(root, "tavix", "_load.py"))
load = importlib.util.module_from_spec(spec)
spec.loader.exec_module(load)
dll = os.path.join(root, arch, "Tavix.dll")
assert load.pe_bits(dll) == bits, load.pe_bits(dll)
opened = load.open_library("-", environ={}, platform="win32", bits=bits, package_dir=os.path.join(root, "tavix"),
                           opener=lambda path: path, add_dll_directory=lambda folder: folder)
assert opened == dll, opened
def refuse(path):
    raise OSError("not found")
try:
    load.open_library("-", environ={}, platform="win32", bits=other, package_dir=os.path.join(root, "tavix"),
                      opener=refuse, add_dll_directory=None)
    raise AssertionError("a DLL of the other bitness was taken")
except OSError as e:
    assert f"for {other}-bit programs" in str(e), e
]=])
execute_process(COMMAND ${PYTHON} -c "${script}" ${WORK} ${bits} ${other} ${ARCH}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the zip's Python package does not pick its DLL:\n${out}")
endif()
message(STATUS "${zip}: ${listing}")
