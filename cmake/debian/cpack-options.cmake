# SPDX-License-Identifier: MIT
# Read by cpack: without this the project's description would stand before
# each package's own summary line.
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
