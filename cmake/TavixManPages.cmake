# SPDX-License-Identifier: MIT
# The manual pages: Tavix(1) of the bench, written by hand in man/, and the
# library's pages of section 3, made at build time from the export table and
# the comments of <tavix/tavix.h> (man/pages.cmake).
set(TAVIX_MAN_DIR ${CMAKE_CURRENT_LIST_DIR}/../man)
cmake_path(NORMAL_PATH TAVIX_MAN_DIR)

# tavix_library_man_pages(): the target tavix_man3, in ALL, and its install
# rule (component dev).
function(tavix_library_man_pages)
    set(out ${PROJECT_BINARY_DIR}/man/man3)
    set(stamp ${PROJECT_BINARY_DIR}/man/man3.stamp)
    set(header ${PROJECT_SOURCE_DIR}/bridge/include/tavix/tavix.h)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DRECORDS=${TAVIX_EXPORT_RECORDS} -DHEADER=${header}
                -DTEMPLATE=${TAVIX_MAN_DIR}/tavix.3.in -DOUT=${out} -DVERSION=${PROJECT_VERSION}
                -P ${TAVIX_MAN_DIR}/pages.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${TAVIX_EXPORT_RECORDS} ${header} ${TAVIX_MAN_DIR}/tavix.3.in ${TAVIX_MAN_DIR}/pages.cmake
                ${PROJECT_SOURCE_DIR}/cmake/TavixExports.cmake
        COMMENT "Manual pages of section 3 from the export table and <tavix/tavix.h>"
        VERBATIM)
    add_custom_target(tavix_man3 ALL DEPENDS ${stamp})
    add_dependencies(tavix_man3 tavix_bindings)  # which writes the records
    install(DIRECTORY ${out}/ DESTINATION ${CMAKE_INSTALL_MANDIR}/man3 COMPONENT dev)
endfunction()

# tavix_bench_man_page(): Tavix(1), naming the files where this build installs them.
function(tavix_bench_man_page)
    string(TIMESTAMP TAVIX_MAN_DATE "%Y-%m-%d" UTC)
    set(TAVIX_MAN_HELP_FILE ${CMAKE_INSTALL_FULL_DATADIR}/tavix/Tavix.hlp)
    set(TAVIX_MAN_LIBRARY ${CMAKE_INSTALL_FULL_LIBDIR}/libTavix.so.${PROJECT_VERSION_MAJOR})
    configure_file(${TAVIX_MAN_DIR}/Tavix.1.in ${PROJECT_BINARY_DIR}/man/man1/Tavix.1 @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/man/man1/Tavix.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT bench)
endfunction()
