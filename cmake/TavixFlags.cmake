# SPDX-License-Identifier: MIT
# How the project's own code is compiled: its warnings, set on each target
# by tavix_warnings(), and the sanitizers of a sanitized build.

function(tavix_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# TAVIX_SANITIZE names the sanitized build, each made in a build folder of its own:
#   address      AddressSanitizer and UndefinedBehaviorSanitizer
#   thread       ThreadSanitizer
#   fuzz         the libFuzzer targets (clang), under the sanitizers of address
#   fuzz-vector  the libFuzzer targets under UndefinedBehaviorSanitizer alone:
#                without AddressSanitizer the library keeps its vector forms, so
#                fuzzing reaches the code users run; reads past a buffer's end
#                then meet a page that cannot be read.
set(tavix_sanitize_values address thread fuzz fuzz-vector)
set(TAVIX_SANITIZE "" CACHE STRING "Sanitized build: address, thread, fuzz, fuzz-vector, or empty for none")
set_property(CACHE TAVIX_SANITIZE PROPERTY STRINGS "" ${tavix_sanitize_values})
if(NOT TAVIX_SANITIZE)  # empty, or OFF as a folder made before it had values
    return()
endif()
if(NOT TAVIX_SANITIZE IN_LIST tavix_sanitize_values)
    string(JOIN ", " values ${tavix_sanitize_values})
    message(FATAL_ERROR "TAVIX_SANITIZE is \"${TAVIX_SANITIZE}\": give one of ${values}, or leave it empty")
endif()

if(TAVIX_SANITIZE STREQUAL "address")
    # alignment named although undefined holds it: wide text may lie at odd
    # addresses, and every unit of it must be read as such.
    add_compile_options(-fsanitize=address,undefined,alignment -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
elseif(TAVIX_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
else()
    # The library itself carries the sanitizers the fuzzers run under; any
    # undefined behaviour ends the run, as a failed check does.
    set(sanitizers address,undefined)
    if(TAVIX_SANITIZE STREQUAL "fuzz-vector")
        set(sanitizers undefined)
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${sanitizers})
    add_compile_definitions(TVX_FUZZING)
endif()
