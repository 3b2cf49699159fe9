#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages of a build folder in a scratch folder and checks
# what each holds and depends on, then runs lintian on them.
#   check_debs.sh <build folder> <version>
set -uo pipefail
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb() { echo "$work/${1}_${version}_$(dpkg --print-architecture).deb"; }
for p in libtavix1 libtavix-dev tavix-bench; do
    [[ -f $(deb $p) ]] || fail "no package $p: $(ls "$work")"
done

# holds <package> <path>...: each path is in the package's files
holds() {
    local p=$1 list
    shift
    list=$(dpkg-deb -c "$(deb "$p")" | awk '{ print $6 }')
    for f in "$@"; do grep -qx "./$f" <<<"$list" || fail "$p lacks $f"; done
}
# depends <package> <pattern>...: each pattern is one of its dependencies
depends() {
    local p=$1 d
    shift
    d=$(dpkg-deb -f "$(deb "$p")" Depends | tr ',' '\n' | sed 's/^ *//')
    for want in "$@"; do grep -qx -- "$want" <<<"$d" || fail "$p does not depend on $want (it depends on: $d)"; done
}

holds libtavix1 usr/lib/libTavix.so.1 usr/share/doc/libtavix1/copyright usr/share/doc/libtavix1/changelog.gz
depends libtavix1 'libicu[0-9]* .*' 'libc6 .*' 'libstdc++6 .*'
dpkg-deb -x "$(deb libtavix1)" "$work/root"
soname=$(readelf -d "$work/root/usr/lib/libTavix.so.1" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
[[ "$soname" == libTavix.so.1 ]] || fail "libTavix.so.1 has the SONAME \"$soname\""
dpkg-deb -e "$(deb libtavix1)" "$work/control"
grep -qx "libTavix 1 libtavix1 (>= $version)" "$work/control/shlibs" || fail "shlibs: $(cat "$work/control/shlibs")"
grep -qx 'activate-noawait ldconfig' "$work/control/triggers" || fail "libtavix1 does not trigger ldconfig"

holds libtavix-dev usr/lib/libTavix.so usr/include/tavix/tavix.h usr/include/tavix/exports.h usr/include/tavix/errors.h \
    usr/share/tavix/Tavix.cs usr/share/doc/Tavix/Tavix.bas \
    usr/lib/cmake/Tavix/TavixConfig.cmake usr/lib/pkgconfig/tavix.pc
depends libtavix-dev "libtavix1 (= $version)"

holds tavix-bench usr/bin/Tavix usr/bin/Tavix.hlp usr/share/applications/tavix.desktop \
    usr/share/icons/hicolor/48x48/apps/tavix.png usr/share/man/man1/Tavix.1.gz
depends tavix-bench "libtavix1 (= $version)" 'libqt6widgets6 .*' fonts-dejavu-core fonts-liberation qt6-qpa-plugins

# The bench with the run-time package alone (no unversioned link) loads the
# library and stays up.
dpkg-deb -x "$(deb tavix-bench)" "$work/root"
QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH= timeout 3 "$work/root/usr/bin/Tavix" >"$work/bench.log" 2>&1
rc=$?
[[ $rc -eq 124 ]] || { cat "$work/bench.log"; fail "the bench beside libtavix1 alone ended with $rc"; }

lintian --fail-on error "$work"/*.deb >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian found errors"; }
echo "libtavix1, libtavix-dev, tavix-bench: files, SONAME, shlibs, trigger and dependencies as expected; lintian: no errors"
grep -E '^[EW]:' "$work/lintian.log"
exit 0
