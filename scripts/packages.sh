#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian source and binary packages the way Debian builds them:
# the upstream tarball from this folder's files (without debian/), then
# dpkg-buildpackage -us -uc on an unpacked copy in a scratch folder.
#   scripts/packages.sh [folder]     the .deb, .dsc and the rest into folder (build/packages)
# The files are what git tracks plus new files it does not ignore, as they are
# in the working tree. The build dependencies come from scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/packages}")
scripts/setup.sh

version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/tavix-$upstream
mkdir -p "$src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
        if [[ -e "$f" ]]; then printf '%s\0' "$f"; fi  # a tracked file deleted from the working tree is gone
    done | tar --null -T - -cf - | tar -xf - -C "$src"
else
    tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$src"
fi
# The tarball's bytes depend on the files alone, as the changelog dates them.
epoch=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Timestamp)
tar -C "$work" --exclude="tavix-$upstream/debian" --sort=name --mtime="@$epoch" --owner=0 --group=0 \
    --numeric-owner -cJf "$work/tavix_$upstream.orig.tar.xz" "tavix-$upstream"

echo "packages: dpkg-buildpackage -us -uc in $src"
(cd "$src" && dpkg-buildpackage -us -uc -j"$(nproc)" >"$work/build.log" 2>&1) || {
    tail -n 60 "$work/build.log"; echo "packages: dpkg-buildpackage FAILED"; exit 1; }
mkdir -p "$out"
rm -f "$out"/tavix_* "$out"/*.deb
cp "$work"/*.deb "$work"/tavix_* "$out"/
cp "$work/build.log" "$out/build.log"
ls "$out"
