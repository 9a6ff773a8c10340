#!/usr/bin/env bash
# Sets everything up, checks the Debian package, then runs every test (offscreen: no display or sound
# device is needed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The Debian package is built and lintian must find no error in it; the check on a clean system
# (scripts/check-package.sh without --lint-only) needs root and the network, and is run by hand.
scripts/check-package.sh --lint-only
# Last, so that the run ends on the tests' summary.
ctest --test-dir "${TOVRA_BUILD_DIR:-build}" --output-on-failure -j2
