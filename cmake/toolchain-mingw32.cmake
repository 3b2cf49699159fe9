# SPDX-License-Identifier: MIT
# Cross build of Tavix.dll for 32-bit Windows with Debian's mingw-w64 (i686).
#   cmake -S . -B build-win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw32.cmake
set(CMAKE_SYSTEM_PROCESSOR x86)
set(TAVIX_MINGW_PREFIX i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

# Every processor that runs the Vista-or-later systems this DLL needs has SSE2,
# which the vector scanning kernels are built for.
set(CMAKE_C_FLAGS_INIT "-msse2")
set(CMAKE_CXX_FLAGS_INIT "-msse2")

# Test programs run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
