# SPDX-License-Identifier: MIT
# Debian packages from `cpack -G DEB` in a build folder:
#   libtavix1     the run-time library (its SONAME, libTavix.so.1)
#   libtavix-dev  the header, the CMake package, the pkg-config file, the unversioned link
#   tavix-bench   the test bench, its help file, desktop entry and icons
# Each install rule names its component (runtime, dev, bench). Dependencies
# on other packages come from dpkg-shlibdeps; the bench loads the library at
# run time, so its dependency on it is stated here. The library's directory
# is one the ldconfig trigger covers, so installing it needs no ldconfig by hand.
set(CPACK_PACKAGE_NAME tavix)
set(CPACK_PACKAGE_VENDOR "Tavix developers")
set(CPACK_PACKAGE_CONTACT "Tavix maintainers <maintainers@tavix.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
# Each package's first description line is its own summary.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/debian/cpack-options.cmake)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime dev)
if(TAVIX_BUILD_BENCH)
    list(APPEND CPACK_COMPONENTS_ALL bench)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps resolves the bench's and the library's own needs from the
# system; the library it builds is found in the build's bin folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/bin)
set(version_dep "(= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libtavix1)
# The shlibs file lets other packages' dpkg-shlibdeps find this one. The
# trigger runs ldconfig once dpkg is done; the empty maintainer scripts stand
# in for the ones that would call ldconfig themselves.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_LIST_DIR}/debian/triggers ${CMAKE_CURRENT_LIST_DIR}/debian/postinst ${CMAKE_CURRENT_LIST_DIR}/debian/postrm)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
    "C run-time string, memory, locale and error functions as plain exports
Tavix makes the C run-time's string, memory, locale and error-message
functions callable, with 16-bit wide strings, from programs that can only
call plain exported functions. This package holds the shared library.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libtavix-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_ARCHITECTURE_DEPENDS ON)
set(CPACK_DEBIAN_DEV_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libtavix1 ${version_dep}")
set(CPACK_COMPONENT_DEV_DESCRIPTION
    "C run-time functions as plain exports - development files
Tavix makes the C run-time's string, memory, locale and error-message
functions callable, with 16-bit wide strings, from programs that can only
call plain exported functions. This package holds the header, the CMake
package (find_package(Tavix)) and the pkg-config file (tavix).")

set(CPACK_DEBIAN_BENCH_PACKAGE_NAME tavix-bench)
set(CPACK_DEBIAN_BENCH_PACKAGE_SECTION devel)
# The fonts it names, and the window system plugins Qt only recommends.
set(CPACK_DEBIAN_BENCH_PACKAGE_DEPENDS
    "libtavix1 ${version_dep}, qt6-qpa-plugins, fonts-dejavu-core, fonts-liberation")
set(CPACK_COMPONENT_BENCH_DESCRIPTION
    "test bench for the Tavix library
A Qt program whose main window lists the functions of the Tavix library
and opens a dialog per group, where arguments are typed in, the function
is executed and exactly what it did is shown.")

# Every package carries the copyright notice and the changelog Debian
# expects, compressed as it expects them.
find_program(TAVIX_GZIP gzip)
set(changelog ${PROJECT_BINARY_DIR}/debian/changelog.gz)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/debian)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
if(TAVIX_GZIP)
    execute_process(COMMAND ${TAVIX_GZIP} -9nc ${PROJECT_BINARY_DIR}/debian/changelog
        OUTPUT_FILE ${changelog} COMMAND_ERROR_IS_FATAL ANY)
endif()
if(TAVIX_GZIP AND TAVIX_BUILD_BENCH)
    execute_process(COMMAND ${TAVIX_GZIP} -9nc ${CMAKE_CURRENT_LIST_DIR}/debian/Tavix.1
        OUTPUT_FILE ${PROJECT_BINARY_DIR}/debian/Tavix.1.gz COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${PROJECT_BINARY_DIR}/debian/Tavix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT bench)
endif()
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER ${component} upper)
    set(doc ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${doc} COMPONENT ${component}
        EXCLUDE_FROM_ALL)
    if(TAVIX_GZIP)
        install(FILES ${changelog} DESTINATION ${doc} RENAME changelog.gz COMPONENT ${component} EXCLUDE_FROM_ALL)
    endif()
endforeach()

include(CPack)
