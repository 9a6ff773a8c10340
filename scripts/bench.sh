#!/bin/sh
# Builds every benchmark (the bench_* targets) and runs each in turn; they print their own figures.
# Usage: scripts/bench.sh [build dir]   (default: build-bench next to the sources, a Release build)
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$src/build-bench"}

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=$(ninja -C "$build" -t targets all | sed -n 's/^\(bench_[A-Za-z0-9_]*\): phony$/\1/p' |
    grep -v '_autogen' | sort -u)
if [ -z "$targets" ]; then
    echo "no benchmarks found" >&2
    exit 1
fi

# One benchmark that does not build does not keep the others from running.
status=0
for target in $targets; do
    echo "== $target"
    if cmake --build "$build" --target "$target" -j2 >"$build/$target.build.log" 2>&1; then
        "$build/bench-bin/$target" || status=1
    else
        echo "build failed, see $build/$target.build.log" >&2
        status=1
    fi
done
exit $status
