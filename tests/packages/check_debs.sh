#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages as Debian builds them (scripts/packages.sh) and
# checks what each holds, depends on and runs at install; the library's
# symbols, shlibs and trigger; the bench, a C program built both ways, the
# Python module and the manual pages, from the packages' files alone; and
# lintian -I --pedantic: no error and no warning.
#   check_debs.sh <source folder>
set -uo pipefail
src=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

"$src/scripts/packages.sh" "$work/debs" >"$work/packages.log" 2>&1 ||
    { cat "$work/packages.log"; fail "the packages were not built"; }
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
upstream=${version%-*}
arch=$(dpkg --print-architecture)
ma=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
deb() {
    local a=$arch
    [[ $1 == python3-* ]] && a=all
    echo "$work/debs/${1}_${version}_$a.deb"
}
[[ -f "$work/debs/tavix_$version.dsc" ]] || fail "no source package: $(ls "$work/debs")"
for p in libtavix1 libtavix-dev tavix-bench python3-tavix libtavix1-dbgsym tavix-bench-dbgsym; do
    [[ -f $(deb $p) ]] || fail "no package $p: $(ls "$work/debs")"
done

# holds <package> <path>...: each path is among the package's files
holds() {
    local p=$1 list f
    shift
    list=$(dpkg-deb -c "$(deb "$p")" | awk '{ print $6 }')
    for f in "$@"; do grep -qx "./$f" <<<"$list" || fail "$p lacks $f"; done
}
# depends <package> <pattern>...: each pattern is one of its dependencies
depends() {
    local p=$1 d want
    shift
    d=$(dpkg-deb -f "$(deb "$p")" Depends | tr ',' '\n' | sed 's/^ *//')
    for want in "$@"; do grep -qx -- "$want" <<<"$d" || fail "$p does not depend on $want (it depends on: $d)"; done
}
# field <package> <field> <value>
field() {
    [[ "$(dpkg-deb -f "$(deb "$1")" "$2")" == "$3" ]] || fail "$1 has $2: $(dpkg-deb -f "$(deb "$1")" "$2")"
}

for p in libtavix1 libtavix-dev tavix-bench python3-tavix; do
    field $p Source tavix
    [[ -n "$(dpkg-deb -f "$(deb $p)" Homepage)" ]] || fail "$p has no Homepage"
    holds $p usr/share/doc/$p/copyright usr/share/doc/$p/changelog.Debian.gz
done
field libtavix1 Multi-Arch same
field libtavix-dev Multi-Arch same

lib=usr/lib/$ma
holds libtavix1 $lib/libTavix.so.1 $lib/libTavix.so.$upstream
depends libtavix1 'libicu[0-9]* .*' 'libc6 .*' 'libstdc++6 .*'
dpkg-deb -e "$(deb libtavix1)" "$work/control"
[[ "$(cat "$work/control/shlibs")" == "libTavix 1 libtavix1 (>= $upstream)" ]] || fail "shlibs: $(cat "$work/control/shlibs")"
grep -qx 'activate-noawait ldconfig' "$work/control/triggers" || fail "libtavix1 does not trigger ldconfig"
for script in preinst postinst prerm postrm; do
    [[ ! -e "$work/control/$script" ]] || fail "libtavix1 has a $script: $(cat "$work/control/$script")"
done
# The symbols file the package carries is the one of the sources, which the
# test packages.symbols holds to the export table.
diff <(grep '@Base' "$work/control/symbols") <(grep '@Base' "$src/debian/libtavix1.symbols") >/dev/null ||
    fail "the package's symbols are not debian/libtavix1.symbols"
names=$(sed -n 's/^ \([A-Za-z0-9_]*\)@Base .*/\1/p' "$src/debian/libtavix1.symbols")

pages=()
for name in $names; do pages+=("usr/share/man/man3/$name.3tavix.gz"); done
holds libtavix-dev usr/include/tavix/tavix.h usr/include/tavix/exports.h usr/include/tavix/errors.h \
    $lib/libTavix.so $lib/cmake/Tavix/TavixConfig.cmake $lib/pkgconfig/tavix.pc \
    usr/share/doc/libtavix-dev/Tavix.bas usr/share/tavix/Tavix.cs usr/share/doc/libtavix-dev/examples/hello.c \
    usr/share/doc/libtavix-dev/examples/CMakeLists.txt usr/share/man/man3/tavix.3.gz "${pages[@]}"
depends libtavix-dev "libtavix1 (= $version)"

holds tavix-bench usr/bin/Tavix usr/share/tavix/Tavix.hlp usr/share/applications/tavix.desktop \
    usr/share/icons/hicolor/48x48/apps/tavix.png usr/share/icons/hicolor/128x128/apps/tavix.png \
    usr/share/man/man1/Tavix.1.gz
depends tavix-bench "libtavix1 (= $version)" 'libqt6widgets6 .*' fonts-dejavu-core fonts-liberation qt6-qpa-plugins

dpkg-deb -c "$(deb python3-tavix)" | awk '{ print $6 }' | grep -qE '^\./usr/lib/python3/dist-packages/tavix(\.py|/__init__\.py)$' ||
    fail "python3-tavix has no module tavix in dist-packages"
depends python3-tavix "libtavix1 (>= $version)" 'python3:any'

root=$work/root
for p in libtavix1 libtavix-dev tavix-bench python3-tavix; do dpkg-deb -x "$(deb $p)" "$root"; done
soname=$(readelf -d "$root/$lib/libTavix.so.1" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
[[ "$soname" == libTavix.so.1 ]] || fail "libTavix.so.1 has the SONAME \"$soname\""
# libtavix-dev is Multi-Arch: same, so its files outside the triplet's folder
# must be the same on every architecture: no triplet, no build folder in them.
if grep -rlF -e "$ma" -e "$src" -e "/tavix-$upstream/" "$root/usr/include" "$root/usr/share/doc/libtavix-dev" "$root/usr/share/man/man3" \
        "$root/usr/share/tavix/Tavix.cs"; then
    fail "files above name the architecture or the build folder"
fi

# pkg-config names no system folder.
flags=$(PKG_CONFIG_PATH="$root/$lib/pkgconfig" pkg-config --cflags --libs tavix | xargs)
[[ "$flags" == "-lTavix" ]] || fail "pkg-config --cflags --libs tavix gives \"$flags\""
# The example builds with the packaged header, library and CMake package.
expected="5 olleh"
cc -std=c11 -Wall -Werror -I"$root/usr/include" "$root/usr/share/doc/libtavix-dev/examples/hello.c" -L"$root/$lib" -lTavix \
    -o "$work/hello" || fail "examples/hello.c does not build"
out=$(LD_LIBRARY_PATH="$root/$lib" "$work/hello" | head -n 1)
[[ "$out" == "$expected" ]] || fail "hello printed \"$out\""
cmake -S "$root/usr/share/doc/libtavix-dev/examples" -B "$work/hello-cmake" -DCMAKE_PREFIX_PATH="$root/usr" \
    >"$work/cmake.log" 2>&1 && cmake --build "$work/hello-cmake" >>"$work/cmake.log" 2>&1 ||
    { cat "$work/cmake.log"; fail "examples/CMakeLists.txt does not build against the packaged CMake package"; }
out=$("$work/hello-cmake/hello" | head -n 1)
[[ "$out" == "$expected" ]] || fail "the CMake hello printed \"$out\""
# The Python module, given the packaged library.
out=$(PYTHONPATH="$root/usr/lib/python3/dist-packages" TAVIX_LIBRARY="$root/$lib/libTavix.so.1" \
      python3 -c 'import tavix; print(tavix.Strlen(b"hello"))') || fail "import tavix failed"
[[ "$out" == 5 ]] || fail "tavix.Strlen(b\"hello\") gave $out"
# man finds the pages by name in section 3, a twin through its link.
for name in Strcoll Wcscoll; do
    page=$(MANPATH="$root/usr/share/man" man -w 3 $name) || fail "man 3 $name finds nothing"
    [[ "$(readlink -f "$page")" == "$root/usr/share/man/man3/Strcoll.3tavix.gz" ]] || fail "man 3 $name finds $page"
done

# The bench from its package beside the run-time package: it loads the
# library and stays up, gives its version, and its help viewer finds the
# help file in /usr/share/tavix.
out=$("$root/usr/bin/Tavix" --version)
[[ "$out" == "Tavix $upstream" ]] || fail "Tavix --version: $out"
QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH= timeout 3 "$root/usr/bin/Tavix" >"$work/bench.log" 2>&1
rc=$?
[[ $rc -eq 124 ]] || { cat "$work/bench.log"; fail "the packaged bench ended with $rc"; }
# The viewer ends when its input does.
xvfb-run -a bash -c 'exec 3> >(exec "$1" --help-viewer); echo "3 Tavix.hlp" >&3
    timeout 20 xdotool search --sync --onlyvisible --name "^Tavix Help\$" >/dev/null; rc=$?
    exec 3>&-; wait; exit $rc' _ "$root/usr/bin/Tavix" ||
    fail "the packaged bench's help viewer shows no \"Tavix Help\": it found no help file"

lintian -I --pedantic --fail-on error,warning "$work/debs/tavix_${version}_$arch.changes" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian found errors or warnings"; }
echo "libtavix1, libtavix-dev, tavix-bench, python3-tavix and the source package: files, dependencies, symbols,"
echo "shlibs, trigger, pkg-config, the example, the module, the manual pages and the bench as expected"
echo "lintian -I --pedantic, what is left (no error, no warning):"
grep -E '^[A-Z]:' "$work/lintian.log" || echo "  nothing"
exit 0
