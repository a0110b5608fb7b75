#!/usr/bin/env bash
# Installs what is missing, builds Orvane and its tests, and runs the tests
# without a display. Arguments go to ctest (for example -R BrowserTest).
# The build directory is build/ unless ORVANE_BUILD_DIR names another.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORVANE_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh"
# Warnings are errors here, so that none lands; run.sh shares the build
# directory and turns them off, so each says what it wants.
cmake -S "$root" -B "$build" -DORVANE_WERROR=ON
cmake --build "$build" -j"$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error --timeout 300 -j"$(nproc)" "$@"
