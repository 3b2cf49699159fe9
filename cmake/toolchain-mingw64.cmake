# Cross build of Tavix.dll for 64-bit Windows with Debian's mingw-w64 (x86-64).
#   cmake -S . -B build-win64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(TAVIX_MINGW_PREFIX x86_64-w64-mingw32)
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

# Test programs run under 64-bit Wine, whose loader Debian keeps out of PATH.
find_program(TAVIX_WINE64 NAMES wine64 PATHS /usr/lib/wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVIX_WINE64})

# No Qt and no Google Benchmark for this toolchain: the library and its tests only.
set(TAVIX_BUILD_BENCH OFF CACHE BOOL "Build the Qt test bench")
set(TAVIX_BUILD_PERF OFF CACHE BOOL "Build the benchmarks in perf/")
