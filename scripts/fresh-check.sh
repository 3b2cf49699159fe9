#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Proves that the README's two commands work on a bare Debian 12 machine with
# two cores, and that the Debian packages build, install, work and purge there:
#  1. a minbase Debian 12 root from the archive this machine's apt uses;
#  2. a clean clone of the committed project in it (what is not committed is
#     not checked);
#  3. scripts/bench.sh there under Xvfb, until its main window is shown: the
#     bench's own set of packages suffices (the display is the check's);
#  4. scripts/test.sh there, which installs the rest;
#  5. scripts/packages.sh, lintian -I --pedantic (no error, no warning) and
#     apt-get install of the packages; then the installed bench starts and
#     finds its help file, the installed example builds with pkg-config and
#     with CMake and runs with no LD_LIBRARY_PATH and no ldconfig by hand,
#     import tavix works, man finds Tavix(1) and an export's page, and
#     dpkg-shlibdeps takes the dependency from the symbols file;
#  6. apt-get purge of the packages leaves none of their files behind.
# Every command in the root runs on cores 0 and 1.
# Prints each step's time and the result; exits non-zero on the first failure.
# Needs root (debootstrap, chroot, mounts).
#   scripts/fresh-check.sh            the root in a scratch folder, removed at the end
#   TAVIX_FRESH_KEEP=1 scripts/...    keeps the root, to look into it after a failure
# Downloaded packages are kept in /var/cache/tavix-fresh between runs; they
# save downloading, the root itself is new every time.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $(id -u) -eq 0 ]] || { echo "fresh-check: run as root (debootstrap, chroot and mounts need it)" >&2; exit 2; }
scripts/setup.sh --fresh
project=$PWD
cache=/var/cache/tavix-fresh
mkdir -p "$cache/debootstrap" "$cache/apt"
root=$(mktemp -d /var/tmp/tavix-fresh.XXXXXX)  # never under /tmp, which is bound into it
chmod 755 "$root"  # its "/": the system users of the root (apt's, man's) must get in
mounted=()

cleanup() {
    local rc=$?
    # Whatever still runs inside the root (a Wine server, an X server) ends
    # first, or its folders cannot be unmounted.
    local pid
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        [[ "$(readlink "/proc/$pid/root" 2>/dev/null)" == "$root" ]] && kill -9 "$pid" 2>/dev/null
    done
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[i]}" 2>/dev/null || umount -R -l "${mounted[i]}"
    done
    if grep -qF " $root/" /proc/self/mounts; then
        echo "fresh-check: something is still mounted in $root; it is left as it is"
    elif [[ -z "${TAVIX_FRESH_KEEP:-}" ]]; then
        rm -rf --one-file-system "$root"
    else
        echo "fresh-check: root kept in $root"
    fi
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

step_start=0
step() { step_start=$(date +%s); echo "== fresh-check: $*"; }
times=()
took() {
    times+=("$(printf '%-44s %5d s' "$1" $(($(date +%s) - step_start)))")
    echo "fresh-check: ${times[-1]}"
}

# The archive this machine's apt uses: its Debian sites for bookworm.
mapfile -t archive < <(apt-get indextargets --format '$(SITE) $(CODENAME)' 'Origin: Debian' | sort -u |
                         awk '$2 ~ /^bookworm(-updates|-security)?$/')
mirror=$(printf '%s\n' "${archive[@]}" | awk '$2 == "bookworm" { print $1; exit }')
[[ -n "$mirror" ]] || { echo "fresh-check: this machine's apt has no Debian bookworm archive" >&2; exit 1; }

step "debootstrap --variant=minbase bookworm from $mirror"
debootstrap --variant=minbase --cache-dir="$cache/debootstrap" bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -n 20 "$root.debootstrap.log"; rm -f "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
printf 'deb %s main\n' "${archive[@]}" >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
took "bare Debian 12 root (debootstrap)"

bind() {  # bind <host folder> <folder in the root>
    mkdir -p "$root$2"
    mount --rbind "$1" "$root$2"
    mount --make-rslave "$root$2"
    mounted+=("$root$2")
}
mount -t proc proc "$root/proc"
mounted+=("$root/proc")
bind /sys /sys
bind /dev /dev
bind "$cache/apt" /var/cache/apt/archives
# The host's /tmp: X servers in the root and outside it share one set of
# abstract sockets, so they must see each other's display locks too.
bind /tmp /tmp

git clone -q --no-hardlinks "$project" "$root/root/tavix"
echo "fresh-check: testing $(git -C "$root/root/tavix" log -1 --format='%h %s')"
[[ -z "$(git status --porcelain --untracked-files=no)" ]] || echo "fresh-check: uncommitted changes are not part of the check"

# A login-like environment with nothing of this machine's in it.
inside() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 TERM=dumb /usr/bin/taskset -c 0,1 /bin/bash -ec "$1"
}

# The display the check gives the bench, which is not the bench's to install:
# Xvfb, and xdotool to see its windows.
inside 'apt-get update -q >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
            xvfb xauth xdotool >/root/display.log 2>&1' || { cat "$root/root/display.log"; exit 1; }
# Runs a command under Xvfb in the root until a window of the given name is
# shown (120 s at most), then ends it.
cat >"$root/usr/local/bin/until-window" <<'EOF'
#!/bin/bash
# until-window <window name pattern> <command>...
if [[ -z "${UNTIL_INSIDE_X:-}" ]]; then
    UNTIL_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
name=$1
shift
"$@" >/root/until-window.log 2>&1 &
pid=$!
if timeout 120 xdotool search --sync --onlyvisible --name "$name" >/dev/null; then
    kill "$pid"; wait "$pid" 2>/dev/null; exit 0
fi
cat /root/until-window.log; kill "$pid" 2>/dev/null; exit 1
EOF
chmod +x "$root/usr/local/bin/until-window"
installed() { inside 'dpkg-query -W -f="\${Status}\n" | grep -c "install ok installed"'; }

# First with --version, which the bench answers without a window, so that
# the installs and the build take what time they need; then to the window.
step "scripts/bench.sh under Xvfb"
before=$(installed)
inside 'cd /root/tavix && scripts/bench.sh --version' >"$root.bench.log" 2>&1 ||
    { tail -n 40 "$root.bench.log"; echo "fresh-check: scripts/bench.sh FAILED"; exit 1; }
tail -n 1 "$root.bench.log"
rm -f "$root.bench.log"
echo "fresh-check: scripts/bench.sh installed $(($(installed) - before)) packages"
inside 'cd /root/tavix && until-window "^Tavix\.dll Test$" scripts/bench.sh' ||
    { echo "fresh-check: scripts/bench.sh showed no main window"; exit 1; }
took "scripts/bench.sh to the main window"

step "scripts/test.sh (2 cores)"
inside 'cd /root/tavix && scripts/test.sh' >"$root.test.log" 2>&1 || {
    tail -n 60 "$root.test.log"; echo "fresh-check: scripts/test.sh FAILED (log: $root.test.log)"; exit 1; }
grep -E 'tests passed|tests failed' "$root.test.log" | tail -n 1
grep -E 'packages\.deb .* sec' "$root.test.log" | tail -n 1
took "scripts/test.sh, every test passed"

step "scripts/packages.sh, lintian, apt-get install"
inside 'cd /root/tavix && scripts/packages.sh /root/debs >/root/packages.log 2>&1 || { cat /root/packages.log; exit 1; }
        cd /root/debs && ls *.deb *.dsc
        lintian -I --pedantic --fail-on error,warning *.changes 2>&1 | grep -v "root privileges"
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ./*.deb >/root/apt.log 2>&1 ||
            { cat /root/apt.log; exit 1; }' || { echo "fresh-check: the packages FAILED"; exit 1; }
took "packages built, linted and installed"

step "the installed packages in use"
inside 'cd / && until-window "^Tavix\.dll Test$" Tavix' || { echo "fresh-check: the installed bench showed no main window"; exit 1; }
# The viewer ends when its input does: when until-window ends the shell.
inside 'cd / && Tavix --version && until-window "^Tavix Help$" \
            bash -c "exec 3> >(exec Tavix --help-viewer); echo 3 Tavix.hlp >&3; sleep 120"' ||
    { echo "fresh-check: the installed bench's help viewer found no help file"; exit 1; }
inside 'rm -rf /root/hello && cp -r /usr/share/doc/libtavix-dev/examples /root/hello && cd /root/hello
        cc hello.c $(pkg-config --cflags --libs tavix) -o hello && env -u LD_LIBRARY_PATH ./hello
        cmake -S . -B build >/dev/null && cmake --build build >/dev/null && env -u LD_LIBRARY_PATH build/hello >/dev/null' ||
    { echo "fresh-check: the example against the installed library FAILED"; exit 1; }
inside 'cd / && python3 -c "import tavix; assert tavix.Strlen(b\"hello\") == 5; print(\"import tavix:\", tavix.__file__)"' ||
    { echo "fresh-check: import tavix FAILED"; exit 1; }
inside 'man -w Tavix && man -w 3 Strcoll && man 3 Strcoll 2>/dev/null | grep -Eq "Strcoll, +_Stricoll, +Wcscoll, +_Wcsicoll"
        man 3 Wcscoll 2>/dev/null | grep -q SYNOPSIS' || { echo "fresh-check: man FAILED"; exit 1; }
# A program linked with the library takes its dependency from the symbols file.
inside 'symbols=$(ls /var/lib/dpkg/info/libtavix1:*.symbols) && echo "$symbols: $(grep -c @Base "$symbols") symbols"
        mkdir -p /root/hello/debian && printf "Source: hello\n\nPackage: hello\nArchitecture: any\n" >/root/hello/debian/control
        cd /root/hello && deps=$(dpkg-shlibdeps -O hello 2>/dev/null) && echo "$deps" && grep -q "libtavix1 (>= 1\.0\.0)" <<<"$deps"' ||
    { echo "fresh-check: dpkg-shlibdeps did not take libtavix1 from its symbols file"; exit 1; }
took "bench, help, example, module, man, symbols"

step "apt-get purge"
inside 'DEBIAN_FRONTEND=noninteractive apt-get purge -y -q $(dpkg-query -W -f="\${Package}\n" | grep tavix) >/root/purge.log 2>&1 ||
            { cat /root/purge.log; exit 1; }
        left=$(dpkg-query -W -f="\${Package} \${Status}\n" | grep tavix || true)
        [[ -z "$left" ]] || { echo "still known to dpkg: $left"; exit 1; }
        left=$(find /usr /etc /var/lib/dpkg/info -iname "*tavix*" 2>/dev/null)
        [[ -z "$left" ]] || { echo "left behind: $left"; exit 1; }
        ! ldconfig -p | grep -q libTavix || { echo "ldconfig still knows libTavix"; exit 1; }' ||
    { echo "fresh-check: the purge FAILED"; exit 1; }
took "packages purged, nothing left"

echo "== fresh-check: PASSED"
printf '  %s\n' "${times[@]}"
rm -f "$root.test.log"
