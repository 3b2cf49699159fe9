# SPDX-License-Identifier: MIT
# What the two Windows toolchains share: Debian's mingw-w64 for the target
# that TAVIX_MINGW_PREFIX names, built for Wine.
set(CMAKE_SYSTEM_NAME Windows)

# The posix thread model: its thread_local storage is released when a thread
# ends, and <thread> and <mutex> are complete.
set(CMAKE_C_COMPILER ${TAVIX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVIX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVIX_MINGW_PREFIX}-windres)
set(CMAKE_OBJDUMP ${TAVIX_MINGW_PREFIX}-objdump)
set(CMAKE_DLLTOOL ${TAVIX_MINGW_PREFIX}-dlltool)

set(CMAKE_FIND_ROOT_PATH /usr/${TAVIX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own run-time support goes inside each binary, so Tavix.dll and
# the test programs need nothing beside them but system DLLs and msvcrt.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")

# No Qt and no Google Benchmark for these toolchains: the library and its tests only.
set(TAVIX_BUILD_BENCH OFF CACHE BOOL "Build the Qt test bench")
set(TAVIX_BUILD_PERF OFF CACHE BOOL "Build the benchmarks in perf/")
