#!/usr/bin/env bash
# Sets everything up, then starts tovra on the demo catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec "${TOVRA_BUILD_DIR:-build}/app/tovra" "$@"
