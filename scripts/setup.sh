#!/usr/bin/env bash
# Installs what is missing, then builds and lays out the application folder in build/app.
# Quick when run again: installed packages are skipped and the build is incremental.
set -euo pipefail
cd "$(dirname "$0")/.."

# libmpv plays the sounds and videos: the build takes its headers (libmpv-dev) and the programs load
# the library (libmpv2) when they first play something. The tests play sounds to a private PulseAudio
# server (pactl looks at it) and make their MP3 and MP4 files with the ffmpeg program. The Debian
# package is built by CPack, which asks dpkg-shlibdeps (dpkg-dev) and file for its dependencies, and
# checked by lintian.
packages=(
    build-essential cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-webengine-dev libqt6webenginecore6-bin
    qt6-image-formats-plugins libqt6svg6 libgl-dev
    libmpv-dev libmpv2 pulseaudio pulseaudio-utils ffmpeg
    libsdl2-dev fonts-dejavu-core xvfb xauth unrtf nodejs npm desktop-file-utils appstream
    dpkg-dev file lintian
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
    # node may come from elsewhere than Debian's packages; any working node and npm will do.
    if [ "$p" = nodejs ] && command -v node >/dev/null; then continue; fi
    if [ "$p" = npm ] && command -v npm >/dev/null; then continue; fi
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The Flash player comes from the npm registry and is never committed.
if [ -f package.json ]; then
    if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
        npm ci --no-audit --no-fund
    fi
fi

build=${TOVRA_BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j"$(nproc)"
