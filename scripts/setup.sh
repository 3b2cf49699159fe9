#!/usr/bin/env bash
# Installs from Debian 12's packages everything the build and the tests need.
# Does nothing when it is all there. Pass --windows to add the cross toolchain
# and Wine for the 32-bit Windows library.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config binutils
    libicu-dev libgtest-dev googletest libbenchmark-dev
    qt6-base-dev qt6-qpa-plugins fonts-liberation xvfb xauth xdotool
    clang libclang-rt-14-dev python3
)
foreign=()
if [[ "${1:-}" == "--windows" ]]; then
    packages+=(g++-mingw-w64-i686 wine)
    foreign+=(wine32:i386)
fi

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
