# SPDX-License-Identifier: MIT
# Cross build of Tavix.dll for 64-bit Windows with Debian's mingw-w64 (x86-64).
#   cmake -S . -B build-win64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(TAVIX_MINGW_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

# Test programs run under 64-bit Wine, whose loader Debian keeps out of PATH.
find_program(TAVIX_WINE64 NAMES wine64 PATHS /usr/lib/wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVIX_WINE64})
