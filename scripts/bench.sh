#!/bin/sh
# Builds every benchmark and runs each in turn; they print their own figures.
# Usage: scripts/bench.sh [build dir]   (default: build-bench next to the sources)
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$src/build-bench"}

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=$(ninja -C "$build" -t targets all | sed -n 's/^\(bench_[A-Za-z0-9_]*\): phony$/\1/p' | sort -u)
if [ -z "$targets" ]; then
    echo "no benchmarks found" >&2
    exit 1
fi
# shellcheck disable=SC2086
cmake --build "$build" --target $targets -j2

status=0
for bench in "$build"/bench-bin/*; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    "$bench" || status=1
done
exit $status
