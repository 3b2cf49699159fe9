# SPDX-License-Identifier: MIT
# Installs the built library into a scratch prefix, then builds and runs a small
# C program against it twice, through find_package(Tavix) and through
# pkg-config, and the installed examples the same two ways.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        string(REPLACE ";" " " cmd "${ARGN}")
        message(FATAL_ERROR "${cmd} failed:\n${out}")
    endif()
endfunction()

foreach(component runtime dev)
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component ${component})
endforeach()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/consumer)

file(GLOB_RECURSE pc_file ${prefix}/*/tavix.pc)
get_filename_component(pc_dir "${pc_file}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
execute_process(COMMAND pkg-config --cflags --libs tavix OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pkg-config does not find tavix")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
execute_process(COMMAND pkg-config --variable=libdir tavix OUTPUT_VARIABLE libdir OUTPUT_STRIP_TRAILING_WHITESPACE)
run(cc -std=c11 -Wall -Werror ${SOURCE_DIR}/consumer.c ${flags} -Wl,-rpath,${libdir} -o ${WORK_DIR}/consumer-pc)
run(${WORK_DIR}/consumer-pc)

file(STRINGS ${pc_file} pc_prefix REGEX "^prefix=")
if(NOT pc_prefix STREQUAL "prefix=${prefix}")
    message(FATAL_ERROR "tavix.pc has ${pc_prefix}, not the prefix given when installing (${prefix})")
endif()

file(GLOB_RECURSE examples ${prefix}/hello.c)
if(NOT examples)
    message(FATAL_ERROR "no examples/hello.c installed")
endif()
get_filename_component(examples "${examples}" DIRECTORY)
run(${CMAKE_COMMAND} -S ${examples} -B ${WORK_DIR}/examples -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/examples)
run(${WORK_DIR}/examples/hello)
run(cc -std=c11 -Wall -Werror ${examples}/hello.c ${flags} -Wl,-rpath,${libdir} -o ${WORK_DIR}/hello-pc)
run(${WORK_DIR}/hello-pc)

# The README shows the example as it is, past its opening comment.
file(READ ${SOURCE_DIR}/../../README.md readme)
file(READ ${SOURCE_DIR}/../../examples/hello.c hello)
string(FIND "${hello}" "#include" at)
string(SUBSTRING "${hello}" ${at} -1 hello)
string(FIND "${readme}" "```c\n${hello}```" at)
if(at EQUAL -1)
    message(FATAL_ERROR "README.md does not show examples/hello.c as it is")
endif()
