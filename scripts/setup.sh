#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs from Debian 12's packages everything the build, the tests, the
# packages and the bench need, on a bare system too. Does nothing when it is
# all there.
#   setup.sh              the Linux build, its tests, the bench and the .deb packages
#   setup.sh --windows    adds the cross toolchains and Wine for Tavix.dll
#   setup.sh --fresh      adds what scripts/fresh-check.sh needs on the host
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config binutils
    libicu-dev libgtest-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev python3
    # the bench, its fonts (one proportional, one monospaced) and its display for tests
    qt6-base-dev qt6-qpa-plugins fonts-dejavu-core fonts-liberation xvfb xauth xdotool x11-utils
    # the bench driven through the accessibility bus, as a screen reader's tools drive it
    at-spi2-core dbus-daemon dbus-bin gir1.2-atspi-2.0 python3-gi
    # cpack -G DEB: dependencies from dpkg-shlibdeps, which needs file; lintian checks them
    dpkg-dev file lintian
    # the .NET module's tests: compiled and run under Mono
    mono-mcs mono-runtime
    # the Python package's tests: pip in a virtual environment, offline, from Debian's wheels
    python3-venv python3-setuptools-whl python3-wheel-whl
    # scripts/perf.sh: localedef and the locale sources for the peers' glibc locales
    locales
    # scripts/perf.sh: the chart of every ratio against its goal
    gnuplot-nox
)
foreign=()
case "${1:-}" in
    --windows)
        packages+=(g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64)
        foreign+=(wine32:i386)
        ;;
    --fresh) packages+=(debootstrap git) ;;
    "") ;;
    *) echo "usage: $0 [--windows|--fresh]" >&2; exit 2 ;;
esac

sudo_if_needed() {
    if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}" "${foreign[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "setup: installing ${missing[*]}"
if [[ ${#foreign[@]} -gt 0 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    sudo_if_needed dpkg --add-architecture i386
fi
sudo_if_needed apt-get update -q
sudo_if_needed env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
