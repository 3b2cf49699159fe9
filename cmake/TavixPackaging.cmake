# SPDX-License-Identifier: MIT
# What an install holds beyond the targets' own files, for `cmake --install`
# and for the Debian packages that debian/ builds from it: the manual pages
# and the examples of the development files.
include(TavixManPages)
tavix_library_man_pages()
if(TAVIX_BUILD_BENCH)
    tavix_bench_man_page()
endif()
install(FILES ${PROJECT_SOURCE_DIR}/examples/hello.c ${PROJECT_SOURCE_DIR}/examples/CMakeLists.txt
    DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples COMPONENT dev)
