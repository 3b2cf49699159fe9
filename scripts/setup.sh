#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs from Debian 12's packages what the project needs, on a bare system
# too. Does nothing when it is all there. Run it as root, or as a user who may
# use sudo.
#   setup.sh --bench      building and running the bench (scripts/bench.sh)
#   setup.sh              everything the tests need: the bench's set, the
#                         packages' build dependencies (debian/control), the
#                         test and lint tools
#   setup.sh --windows    adds the cross toolchains and Wine for Tavix.dll
#   setup.sh --fresh      adds what scripts/fresh-check.sh needs on the host
set -euo pipefail
cd "$(dirname "$0")/.."

# Building the library and the bench, and what the bench needs to run: its
# fonts (one proportional, one monospaced) and Qt's window system plugins.
bench=(
    g++ cmake ninja-build libicu-dev qt6-base-dev
    qt6-qpa-plugins fonts-dejavu-core fonts-liberation
)
# The tests, on top of the bench's set and the build dependencies of debian/control.
tests=(
    libgtest-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev python3
    # the bench's display in tests
    xvfb xauth xdotool x11-utils
    # the bench driven through the accessibility bus, as a screen reader's tools drive it
    at-spi2-core dbus-daemon dbus-bin gir1.2-atspi-2.0 python3-gi
    # the Debian packages: dpkg-buildpackage, its dependency check, lintian, the manual pages
    dpkg-dev lintian man-db
    # the install check: a program built through pkg-config
    pkg-config
    # the .NET module's tests: compiled and run under Mono
    mono-mcs mono-runtime
    # the Python package's tests: pip in a virtual environment, offline, from Debian's wheels
    python3-venv python3-setuptools-whl python3-wheel-whl
    # scripts/perf.sh: localedef and the locale sources for the peers' glibc locales
    locales
    # scripts/perf.sh: the chart of every ratio against its goal
    gnuplot-nox
)
build_deps=false
foreign=()
case "${1:-}" in
    --bench) packages=("${bench[@]}") ;;
    "") packages=("${bench[@]}" "${tests[@]}"); build_deps=true ;;
    --windows)
        packages=(g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64)
        foreign+=(wine32:i386)
        ;;
    --fresh) packages=(debootstrap git) ;;
    *) echo "usage: $0 [--bench|--windows|--fresh]" >&2; exit 2 ;;
esac

sudo_if_needed() {
    if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}" "${foreign[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
# dpkg-checkbuilddeps (dpkg-dev, in the test set) says whether debian/control's
# build dependencies are all there.
need_build_deps=false
if $build_deps && ! { command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps 2>/dev/null; }; then
    need_build_deps=true
fi
[[ ${#missing[@]} -eq 0 ]] && ! $need_build_deps && exit 0

if [[ ${#foreign[@]} -gt 0 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    sudo_if_needed dpkg --add-architecture i386
fi
sudo_if_needed apt-get update -q
install=(env DEBIAN_FRONTEND=noninteractive apt-get -y -q --no-install-recommends)
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "setup: installing ${missing[*]}"
    sudo_if_needed "${install[@]}" install "${missing[@]}"
fi
if $need_build_deps; then
    echo "setup: installing the build dependencies of debian/control"
    sudo_if_needed "${install[@]}" build-dep ./
fi
