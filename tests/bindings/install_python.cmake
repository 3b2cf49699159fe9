# SPDX-License-Identifier: MIT
# The package tavix where users get it, imported from elsewhere and opening
# the library by its soname alone: installed as the Debian package lays it
# out (the install rules' python component), and by pip, offline, into a
# fresh virtual environment from the wheels Debian ships.
#   cmake -DPYTHON=python3 -DBUILD_DIR=build -DPACKAGE=build/bridge/python
#         -DLIBRARY_DIR=build/bin -DWORK=dir [-DWHEELS=/usr/share/python-wheels] -P install_python.cmake
if(NOT WHEELS)
    set(WHEELS /usr/share/python-wheels)
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
unset(ENV{TAVIX_LIBRARY})
unset(ENV{PYTHONPATH})
set(ENV{PYTHONDONTWRITEBYTECODE} 1)
set(ENV{LD_LIBRARY_PATH} ${LIBRARY_DIR})

function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "${command} failed:\n${out}")
    endif()
endfunction()

# Imports tavix with <python>, from under <root>, and calls it.
function(check python root)
    set(script [=[
import sys, tavix
assert tavix.__file__.startswith(sys.argv[1]), tavix.__file__
assert tavix.Strlen(b"hello") == 5
assert tavix.text_at(tavix.Strerror(tavix.ERANGE)) == b"Result too large"
print(tavix.__file__)
]=])
    run(${python} -c "${script}" ${root})
endfunction()

set(prefix ${WORK}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component python)
set(ENV{PYTHONPATH} ${prefix}/lib/python3/dist-packages)
check(${PYTHON} ${prefix}/lib/python3/dist-packages/tavix/)
unset(ENV{PYTHONPATH})

foreach(wheel setuptools wheel)
    file(GLOB found ${WHEELS}/${wheel}-*.whl)
    if(NOT found)
        message(FATAL_ERROR "no ${wheel} wheel in ${WHEELS}: install python3-setuptools-whl and python3-wheel-whl")
    endif()
endforeach()
# pip reads only what is given here: no index, no user configuration.
set(ENV{PIP_CONFIG_FILE} /dev/null)
set(ENV{PIP_NO_INDEX} 1)
set(ENV{PIP_FIND_LINKS} ${WHEELS})
set(ENV{PIP_DISABLE_PIP_VERSION_CHECK} 1)
file(COPY ${PACKAGE}/ DESTINATION ${WORK}/source PATTERN __pycache__ EXCLUDE)  # pip builds in the folder
run(${PYTHON} -m venv ${WORK}/venv)
run(${WORK}/venv/bin/python -m pip install ${WORK}/source)
check(${WORK}/venv/bin/python ${WORK}/venv/lib/)
message(STATUS "tavix imports from the install rules' layout and from pip in a virtual environment")
