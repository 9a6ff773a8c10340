#!/usr/bin/env bash
# Builds the Debian package and checks it as a user's machine takes it.
#
# Usage: scripts/check-package.sh [--lint-only] [--deb FILE]
#   --lint-only  build the package and run lintian on it, nothing more (what the tests run; needs
#                neither root nor the network)
#   --deb FILE   check this package (one built before, or elsewhere) instead of building one
#
# Without --lint-only (as root, with the network): makes a minimal Debian 12 root with debootstrap
# from the Debian mirror this machine's apt uses, installs the package there with apt-get so that the
# archive supplies every dependency, starts each program with --version, and starts tovra offscreen
# as a new user, on the catalogue it makes for that user, until its window is first drawn; then once
# more without the recommended libmpv and SDL2, which it must start without and say so.
# The root is made in $TOVRA_BUILD_DIR/package-check (build/package-check); the downloaded base
# system is kept there as a tarball for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TOVRA_BUILD_DIR:-build}
lint_only=false
deb=
while [ $# -gt 0 ]; do
    case $1 in
    --lint-only) lint_only=true ;;
    --deb)
        [ $# -ge 2 ] || { echo "check-package.sh: --deb needs a file" >&2; exit 2; }
        deb=$(realpath "$2")
        shift
        ;;
    *)
        echo "usage: scripts/check-package.sh [--lint-only] [--deb FILE]" >&2
        exit 2
        ;;
    esac
    shift
done

step() { printf '\n== %s\n' "$*"; }
fail() { echo "check-package.sh: $*" >&2; exit 1; }

if [ -z "$deb" ]; then
    step "building the package"
    rm -f "$build"/tovra_*.deb
    nice -n 5 cmake --build "$build" --target package >"$build/package.log" 2>&1 || {
        tail -40 "$build/package.log"
        exit 1
    }
    debs=("$build"/tovra_*.deb)
    deb=$(realpath "${debs[0]}")
fi
echo "$deb ($(du -h "$deb" | cut -f1))"
dpkg-deb --field "$deb" Package Version Architecture Installed-Size Depends Recommends Section

step "lintian"
# Errors and warnings are shown, the informational tags counted; only an error fails the check.
lintian_log=$(mktemp)
lintian_status=0
lintian --fail-on error --display-level '>=info' "$deb" >"$lintian_log" 2>&1 || lintian_status=$?
grep -v '^I: ' "$lintian_log" | grep -v 'running with root privileges' || true
grep '^I: ' "$lintian_log" | awk '{ print $3 }' | sort | uniq -c | sed 's/^/  information: /' || true
rm -f "$lintian_log"
[ $lintian_status -eq 0 ] || { echo "lintian: errors" >&2; exit 1; }
echo "lintian: no error"
$lint_only && exit 0

[ "$(id -u)" -eq 0 ] || { echo "check-package.sh: the check on a clean system needs root" >&2; exit 1; }
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap

# The Debian archive as this machine's apt reaches it: the one-line and the deb822 source lists alike,
# for the suites of Debian 12 (bookworm, its updates and security).
sources() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] && grep -E '^deb[[:space:]]' "$file" | sed -E 's/\[[^]]*\][[:space:]]*//'
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && awk '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && uris != "")
                    for (i = 1; i <= split(uris, u, " "); i++)
                        for (j = 1; j <= split(suites, s, " "); j++)
                            print "deb " u[i] " " s[j] " " components
                types = uris = suites = components = ""
            }
            /^[[:space:]]*$/ { flush(); next }
            /^#/ { next }
            /^Types:/ { sub(/^Types:[[:space:]]*/, ""); types = $0 }
            /^URIs:/ { sub(/^URIs:[[:space:]]*/, ""); uris = $0 }
            /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); suites = $0 }
            /^Components:/ { sub(/^Components:[[:space:]]*/, ""); components = $0 }
            END { flush() }' "$file"
    done
}
archive=$(sources | awk '$3 ~ /^bookworm(-updates|-security)?$/ && $4 == "main"' | sort -u)
mirror=$(printf '%s\n' "$archive" | awk '$3 == "bookworm" { print $2; exit }')
[ -n "$mirror" ] || { echo "check-package.sh: apt here names no Debian 12 (bookworm) mirror" >&2; exit 1; }

work=$(realpath -m "$build/package-check")
root=$work/root
cleanup() {
    for mount in "$root/proc" "$root/dev/shm"; do
        mountpoint -q "$mount" && umount -l "$mount"
    done
    return 0
}
trap cleanup EXIT
cleanup
rm -rf "$root"
mkdir -p "$work"
base=$work/bookworm-minbase.tgz
step "a minimal Debian 12 root from $mirror"
if [ ! -f "$base" ]; then
    debootstrap --variant=minbase --make-tarball="$base" bookworm "$work/tarball-root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
        { tail -20 "$work/debootstrap.log"; exit 1; }
    rm -rf "$work/tarball-root"
fi
debootstrap --variant=minbase --unpack-tarball="$base" bookworm "$root" "$mirror" >>"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log"; exit 1; }
printf '%s\n' "$archive" >"$root/etc/apt/sources.list"
cat "$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
# The shared memory every desktop system has; the web engine cannot start without it.
mkdir -p "$root/dev/shm"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }
echo "packages in the root: $(in_root dpkg-query -W | wc -l)"

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/srv/"
in_root apt-get update -q >"$work/apt.log" 2>&1 || { tail -20 "$work/apt.log"; exit 1; }
in_root sh -c "cd /srv && apt-get install -y -q ./$(basename "$deb")" >>"$work/apt.log" 2>&1 ||
    { tail -40 "$work/apt.log"; exit 1; }
grep -E '^(The following NEW packages|[0-9]+ upgraded)' "$work/apt.log" || true
grep -A1 '^The following NEW packages' "$work/apt.log" | tail -1 | cut -c1-200
in_root dpkg-query -W -f='${Package} ${Version} ${Status}\n' tovra libmpv2 libsdl2-2.0-0 libqt6webenginecore6-bin
in_root dpkg -L tovra | grep -E '^/usr/(bin|share/man/man1|share/applications|share/metainfo)/.' | sort

step "each program's --version"
for program in tovra karnoz tovra-check tovra-import; do
    in_root "$program" --version
done

step "man tovra-import (with man-db, which a minimal root lacks)"
in_root apt-get install -y -q --no-install-recommends man-db >>"$work/apt.log" 2>&1
page=$(in_root env MANWIDTH=80 man -P cat tovra-import 2>&1) || fail "man shows no page for tovra-import"
printf '%s\n' "$page" | sed -n 1,12p

in_root useradd --create-home --shell /bin/sh player
in_root install -d -m 700 -o player -g player /home/player/.runtime
# Starts tovra offscreen as the new user, as a desktop session would, waits up to a minute for its
# first paint and `settle` seconds more for what it says after it, then ends it. The log is kept in
# $work/<name>.log.
settle=2
start_tovra() { # name [tovra's arguments...]
    local log=$work/$1.log
    shift
    chroot --userspec=player:player "$root" env -i PATH=/usr/bin:/bin HOME=/home/player USER=player \
        LANG=C.UTF-8 XDG_RUNTIME_DIR=/home/player/.runtime QT_QPA_PLATFORM=offscreen \
        QT_LOGGING_RULES='tovra.start.debug=true' tovra "$@" >"$log" 2>&1 &
    local pid=$! waited=0
    until grep -q 'first paint drawn' "$log" || ! kill -0 "$pid" 2>/dev/null || [ $waited -ge 600 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    sleep "$settle"
    if grep -q 'lib/tovra/ruffle/flashpage.so' "/proc/$pid/maps" 2>/dev/null; then
        echo "(the Flash player's web engine module is loaded from /usr/lib/tovra/ruffle)" >>"$log"
    fi
    local running=true
    kill "$pid" 2>/dev/null || running=false
    wait "$pid" 2>/dev/null || true
    cat "$log"
    grep -q 'first paint drawn' "$log" || { echo "check-package.sh: tovra drew no window" >&2; exit 1; }
    $running || { echo "check-package.sh: tovra ended by itself" >&2; exit 1; }
    echo "(tovra drew its window and was still running ${settle} s later)"
}

step "tovra's first start as a new user (offscreen)"
start_tovra first-start
catalogue=/home/player/.local/share/tovra
in_root sh -c "ls -l $catalogue $catalogue/data"
in_root su player -c "tovra-check" && echo "tovra-check: the new catalogue is sound"

step "the demo example, copied, checked and shown with its Flash intro"
in_root su player -c 'cp -r /usr/share/tovra/demo ~/tovra-demo && tovra-check --app ~/tovra-demo --errors-only'
settle=8
start_tovra demo --app /home/player/tovra-demo
# The home page's intro loads the web engine's module; the Flash page and the libraries say nothing
# unless they fail.
grep -q 'web engine module is loaded' "$work/demo.log" || fail "the Flash player's web engine was not loaded"
! grep -E 'tovra\.(flash|components):' "$work/demo.log" || fail "the demo did not start cleanly"
echo "the web engine started from the package's module, and the Flash player and libmpv said nothing"

step "tovra without the recommended libmpv and SDL2"
in_root apt-get remove -y -q libmpv2 libsdl2-2.0-0 >>"$work/apt.log" 2>&1
in_root dpkg-query -W -f='${Package} ${Status}\n' tovra libmpv2 libsdl2-2.0-0 || true
# A skin without a Flash intro plays the intro sound at the start, which needs libmpv.
in_root su player -c "printf '\"Neon Night\",\"\"\\r\\n' > ~/tovra-demo/cfg/skin.txt"
settle=3
start_tovra without-recommends --app /home/player/tovra-demo
grep -q 'Sounds and videos are not played: libmpv cannot be loaded' "$work/without-recommends.log" ||
    fail "tovra did not say that it is silent"
grep -q 'Game controllers are not used: SDL2 cannot be loaded' "$work/without-recommends.log" ||
    fail "tovra did not say that it runs without controllers"

step "done: the package installs on a minimal Debian 12 and every program starts"
