#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks the bench's files: the
# program, its help file in share/tavix, the desktop entry and icons, and that the
# installed program finds the installed library.
#   install.sh <build folder>
set -uo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null || { echo "install failed"; exit 1; }
bindir=$(find "$prefix" -type f -name Tavix -perm -u+x | head -n 1)
[[ -n "$bindir" ]] || { echo "no Tavix installed"; exit 1; }
bindir=$(dirname "$bindir")
for f in "$prefix/share/tavix/Tavix.hlp" "$prefix/share/applications/tavix.desktop" \
         "$prefix/share/icons/hicolor/48x48/apps/tavix.png" "$prefix/share/icons/hicolor/128x128/apps/tavix.png"; do
    [[ -s "$f" ]] || { echo "missing: ${f#$prefix/}"; exit 1; }
done
grep -qx 'Exec=Tavix' "$prefix/share/applications/tavix.desktop" || { echo "desktop entry does not start Tavix"; exit 1; }
# Started from the installed folder it loads the library and stays up.
QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH= timeout 3 "$bindir/Tavix" 2>"$prefix/err"
rc=$?
[[ $rc -eq 124 ]] || { echo "installed bench ended with $rc:"; cat "$prefix/err"; exit 1; }
echo "installed: bin/Tavix, share/tavix/Tavix.hlp, desktop entry, icons; the installed bench found its library"
