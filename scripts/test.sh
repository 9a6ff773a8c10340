#!/usr/bin/env bash
# Sets everything up, then runs every test (offscreen: no display or sound device is needed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
ctest --test-dir "${TOVRA_BUILD_DIR:-build}" --output-on-failure -j2
